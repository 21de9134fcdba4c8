// The app that cannot start says so: each way its files can fail to arrive or to run shows the
// failure screen with its one sentence in English and in French and a Retry, scripts of the
// page or none; a Retry once the fault is gone starts the app; and the module's check works on
// an origin with no secure context, where the browser's digest functions are missing.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { after, before, describe, it } from "node:test";
import { serve, stop } from "../../web/tools/serve.mjs";
import { assertFilled, openPage, servedApp, site, startBrowser, waitForStart } from "./app.mjs";
import { assertFailure, readFailure } from "./failure.mjs";
import { rememberScreen } from "./invariants.mjs";

const module = readFileSync(`${site}muse.wasm`);
const mainScript = readFileSync(`${site}main.js`);
const portalPage = "<!doctype html><title>Sign in</title><p>Sign in to use this network.</p>";
// A module that compiles and runs, one letter of a text changed: only the check tells it apart.
const otherModule = Buffer.from(module);
const mark = otherModule.indexOf("Banner showed !");
assert.ok(mark > 0, "muse.wasm holds no \"Banner showed !\"");
otherModule.write("?", mark + "Banner showed ".length);
const wasm = (body) => ({ status: 200, contentType: "application/wasm", body });

// Answers the page's requests whose path ends with a key of `answers` with its answer (null:
// the request fails as with no network); with `others`, every other request but the page's own.
function faultyRequests(answers, others = undefined) {
  return async (page) => {
    await page.setRequestInterception(true);
    page.on("request", (request) => {
      const path = new URL(request.url()).pathname;
      const key = Object.keys(answers).find((end) => path.endsWith(end));
      const answer = key ? answers[key] : request.resourceType() === "document" ? undefined : others;
      if (answer === null) request.abort("internetdisconnected");
      else if (answer) request.respond(answer);
      else request.continue();
    });
  };
}

const notFound = { status: 404, contentType: "text/plain", body: "Not found\n" };
const faults = [
  { name: "main.js served as text/plain", reason: "files", prepare: faultyRequests({ "/main.js": { status: 200, contentType: "text/plain", body: mainScript } }) },
  { name: "main.js missing", reason: "files", prepare: faultyRequests({ "/main.js": notFound }) },
  { name: "muse.js missing", reason: "files", prepare: faultyRequests({ "/muse.js": notFound }) },
  // The style sheet refused or missing: the page as it is written, with why.
  { name: "style.css missing", reason: "files", addressHint: true, prepare: faultyRequests({ "/style.css": notFound }) },
  {
    name: "style.css served as text/plain",
    reason: "files",
    addressHint: true,
    prepare: faultyRequests({ "/style.css": { status: 200, contentType: "text/plain", body: readFileSync(`${site}style.css`) } }),
  },
  { name: "muse.wasm missing", reason: "files", prepare: faultyRequests({ "/muse.wasm": notFound }) },
  { name: "muse.wasm cut off halfway", reason: "files", prepare: faultyRequests({ "/muse.wasm": wasm(module.subarray(0, module.length >> 1)) }) },
  { name: "a muse.wasm that is not the build's", reason: "files", prepare: faultyRequests({ "/muse.wasm": wasm(otherModule) }) },
  { name: "a captive portal's page for muse.wasm", reason: "files", prepare: faultyRequests({ "/muse.wasm": { status: 200, contentType: "text/html", body: portalPage } }) },
  {
    name: "no WebAssembly",
    reason: "webassembly",
    prepare: (page) => page.evaluateOnNewDocument(() => delete globalThis.WebAssembly),
  },
  {
    name: "the module failing as it is instantiated",
    reason: "error",
    prepare: (page) => page.evaluateOnNewDocument(() => (WebAssembly.instantiate = () => Promise.reject(new Error("refused")))),
  },
  { name: "JavaScript turned off", reason: "javascript", prepare: (page) => page.setJavaScriptEnabled(false) },
  // No script of the page runs: the style sheet shows the screen.
  { name: "start.js missing", reason: "waiting", prepare: faultyRequests({ "/start.js": notFound }) },
  // Neither a script nor the style sheet: the page shows the screen as it is written.
  { name: "the network gone after the page", reason: "waiting", addressHint: true, prepare: faultyRequests({}, null) },
];

describe("failure screen", () => {
  const app = servedApp();

  for (const { name, reason, addressHint, prepare } of faults) {
    it(`shows why with ${name}`, async () => {
      const { page, context, log } = await openPage(app.browser, app.url, undefined, prepare);
      await assertFailure(page, reason, { addressHint });
      assert.deepEqual(log.errors.filter((error) => error.startsWith("refused by the policy")), []);
      await context.close();
    });
  }

  it("names the address to open when the site's folder is opened without its slash", async () => {
    const { server, url } = await serve(new URL("../../build/web/", import.meta.url).pathname);
    try {
      const { page, context } = await openPage(app.browser, `${url}site`);
      await assertFailure(page, "waiting", { addressHint: true });
      await context.close();
    } finally {
      await stop(server);
    }
  });

  it("says that the app has not started while a file stalls, and starts once it comes", async () => {
    let release;
    const held = new Promise((resolve) => (release = resolve));
    const context = await app.browser.createBrowserContext();
    const page = await context.newPage();
    await page.setRequestInterception(true);
    page.on("request", async (request) => {
      if (new URL(request.url()).pathname.endsWith("/main.js")) await held;
      request.continue();
    });
    // The page's load waits for the file held back.
    const loaded = page.goto(app.url);
    await page.waitForFunction(() => document.getElementById("loadFailure"));
    // Read as a person first sees it: the browser paints nothing before the style sheet is in.
    await page.waitForFunction(() => document.querySelector('link[rel="stylesheet"]')?.sheet);
    await assertFailure(page, "waiting", { seconds: 20 });
    release();
    await loaded;
    await waitForStart(page);
    assert.equal((await readFailure(page)).shown, false);
    await context.close();
  });

  it("starts the app on Retry once the fault is gone", async () => {
    let broken = true;
    const { page, context } = await openPage(app.browser, app.url, undefined, async (page) => {
      await page.setRequestInterception(true);
      page.on("request", (request) => {
        if (broken && new URL(request.url()).pathname.endsWith("/muse.js")) request.respond(notFound);
        else request.continue();
      });
    });
    await assertFailure(page, "files");
    broken = false;
    await Promise.all([page.waitForNavigation(), page.tap("#loadFailure a.retry")]);
    await waitForStart(page);
    assertFilled((await rememberScreen(page)).texts);
    assert.equal((await readFailure(page)).shown, false);
    await context.close();
  });
});

// 127.0.0.1 is a secure context; the same site under a name of its own is not, as on a LAN.
describe("over plain http on another address", () => {
  let chromium;
  let served;
  before(async () => {
    chromium = await startBrowser(["--host-resolver-rules=MAP muse.test 127.0.0.1"]);
    served = await serve(site);
  });
  after(async () => {
    await chromium.close();
    await stop(served.server);
  });
  const lanUrl = () => served.url.replace("127.0.0.1", "muse.test");

  it("starts with no secure context, and still refuses a module that is not the build's", async () => {
    const { page, context } = await openPage(chromium.browser, lanUrl());
    await waitForStart(page);
    assert.deepEqual(await page.evaluate(() => [window.isSecureContext, "serviceWorker" in navigator]), [false, false]);
    await context.close();
    const other = await openPage(chromium.browser, lanUrl(), undefined, faultyRequests({ "/muse.wasm": wasm(otherModule) }));
    await assertFailure(other.page, "files");
    await other.context.close();
  });
});
