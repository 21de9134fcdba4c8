// Start-up: every label filled in English on the character card, the two start-up lines and
// nothing else on the console, and a fresh draw on every visit.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { readTheme } from "../../web/tools/qt-sources.mjs";
import { serve, stop } from "../../web/tools/serve.mjs";
import { assertCleanLog, labels, openApp, site, startBrowser } from "./app.mjs";
import { checkScreen, rememberScreen } from "./invariants.mjs";

const theme = readTheme(new URL("../../app/qml/Theme.qml", import.meta.url).pathname);

describe("start-up", () => {
  let server;
  let url;
  let chromium;
  before(async () => {
    ({ server, url } = await serve(site));
    chromium = await startBrowser();
  });
  after(async () => {
    await chromium.close();
    await stop(server);
  });

  it("fills every label in English on the character card, in the colours the screen starts with", async () => {
    const { page, log } = await openApp(chromium.browser, url);
    const { texts } = await rememberScreen(page);
    // The name alone may be empty: the one empty syllable drawn twice.
    for (const label of labels.slice(1)) assert.notEqual(texts[label], "", `${label} is empty`);
    const expect = { language: "en", category: "NPC", main: theme.colors.startMain, glow: theme.colors.startGlow };
    assert.deepEqual(await checkScreen(page, expect), []);
    assertCleanLog(log);
  });

  it("draws a fresh character on every visit", async () => {
    const draws = [];
    for (let visit = 0; visit < 3; visit++) {
      const { page, context } = await openApp(chromium.browser, url);
      const { texts } = await rememberScreen(page);
      draws.push(labels.map((label) => texts[label]).join(" | "));
      await context.close();
    }
    assert.equal(new Set(draws).size, draws.length, `the same draw twice:\n${draws.join("\n")}`);
  });
});
