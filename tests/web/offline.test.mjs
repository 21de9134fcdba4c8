// Offline: once a visit has run, the app starts again and draws with its server gone.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { serve, stop } from "../../web/tools/serve.mjs";
import { assertCleanLog, assertFilled, openApp, site, startBrowser, tap, waitForStart, waitForWorker } from "./app.mjs";
import { rememberScreen } from "./invariants.mjs";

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
