// Offline: once a visit has run, the app starts again and draws with its server gone; and the
// worker's cache keeps nothing but the build's files, mending itself when one is not.
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { readFileSync } from "node:fs";
import { after, before, describe, it } from "node:test";
import { serve, stop } from "../../web/tools/serve.mjs";
import { assertCleanLog, assertFilled, openApp, site, startBrowser, tap, waitForStart, waitForWorker } from "./app.mjs";
import { assertFailure, waitFor } from "./failure.mjs";
import { rememberScreen } from "./invariants.mjs";

const portalPage = "<!doctype html><title>Sign in</title><p>Sign in to use this network.</p>";
const digest = (bytes) => createHash("sha256").update(bytes).digest("base64");

// The SHA-256 digest of each of `files` as the worker's cache holds it, or null where it holds
// none; every cache of the site counted.
function cachedDigests(page, files) {
  return page.evaluate(async (files) => {
    const found = {};
    for (const file of files) {
      const response = await caches.match(file);
      const bytes = response && (await response.arrayBuffer());
      found[file] = bytes ? btoa(String.fromCharCode(...new Uint8Array(await crypto.subtle.digest("SHA-256", bytes)))) : null;
    }
    return found;
  }, files);
}

describe("offline", () => {
  let chromium;
  before(async () => {
    chromium = await startBrowser();
  });
  after(async () => {
    await chromium.close();
  });

  it("after the first visit, a reload with the server stopped still starts and Generate still draws", async () => {
    const { server, url } = await serve(site);
    const { page, log } = await openApp(chromium.browser, url);
    await waitForWorker(page);
    await stop(server);
    await assert.rejects(fetch(url), "the server still answers");

    await page.reload();
    await waitForStart(page);
    const first = await rememberScreen(page);
    assertFilled(first.texts);
    let drawn = false;
    for (let draw = 0; draw < 12 && !drawn; draw++) {
      await tap(page, "#generateButton");
      const { texts } = await rememberScreen(page);
      drawn = texts.alignment !== first.texts.alignment || texts.NPCname !== first.texts.NPCname;
    }
    assert.ok(drawn, "Generate draws nothing offline");
    assert.deepEqual(log.errors, []);
    // Each start writes its two lines.
    assert.deepEqual(log.lines, ["generate", "Banner showed !", "generate", "Banner showed !"]);
  });

  it("a cached file that is not the build's is dropped and fetched again, and with no network the page says so", async () => {
    const { server, url } = await serve(site);
    const port = Number(new URL(url).port);
    const { page } = await openApp(chromium.browser, url);
    await waitForWorker(page);
    // A module cut off halfway and a captive portal's page in place of main.js, in the cache.
    await page.evaluate(async (portalPage) => {
      const cache = await caches.open((await caches.keys())[0]);
      const module = await (await cache.match("muse.wasm")).arrayBuffer();
      await cache.put("muse.wasm", new Response(module.slice(0, module.byteLength >> 1), { headers: { "Content-Type": "application/wasm" } }));
      await cache.put("main.js", new Response(portalPage, { headers: { "Content-Type": "text/javascript" } }));
    }, portalPage);
    await stop(server);
    await page.reload();
    await assertFailure(page, "files");

    const healthy = await serve(site, port);
    try {
      await Promise.all([page.waitForNavigation(), page.tap("#loadFailure a.retry")]);
      await waitForStart(page);
      assertFilled((await rememberScreen(page)).texts);
      const files = ["muse.wasm", "main.js"];
      const built = Object.fromEntries(files.map((file) => [file, digest(readFileSync(`${site}${file}`))]));
      assert.deepEqual(await cachedDigests(page, files), built, "the cache holds other files than the build's");
    } finally {
      await stop(healthy.server);
    }
    await page.reload();
    await waitForStart(page);
  });

  it("keeps no answer that is not the build's: a captive portal during the install leaves nothing, and the next visit installs", async () => {
    // The page's own request for the module is answered; the worker's, while the portal is up, get its page.
    let portal = true;
    let modules = 0;
    const fault = (path) => {
      if (!path.endsWith("/muse.wasm") || modules++ === 0 || !portal) return undefined;
      return { type: "text/html; charset=utf-8", body: portalPage };
    };
    const { server, url } = await serve(site, 0, undefined, fault);
    try {
      const { page } = await openApp(chromium.browser, url);
      await waitFor(() => modules >= 2, 20, "the worker's request for the module");
      await waitFor(() => page.evaluate(async () => !(await navigator.serviceWorker.getRegistration())?.installing), 20, "the install's end");
      assert.deepEqual(await page.evaluate(() => caches.keys()), [], "a cache was kept");
      assert.equal(await page.evaluate(() => navigator.serviceWorker.controller), null);

      portal = false;
      await page.reload();
      await waitForStart(page);
      await waitForWorker(page);
      assert.deepEqual(await cachedDigests(page, ["muse.wasm"]), { "muse.wasm": digest(readFileSync(`${site}muse.wasm`)) });
    } finally {
      await stop(server);
    }
  });

  it("is served from any folder of a host: every path of the app is relative", async () => {
    const { server, url } = await serve(new URL("../../build/web/", import.meta.url).pathname);
    try {
      const { page, log } = await openApp(chromium.browser, `${url}site/`);
      assert.equal(await waitForWorker(page), `${url}site/sw.js`);
      assertCleanLog(log);
    } finally {
      await stop(server);
    }
  });
});
