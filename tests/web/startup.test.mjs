// Start-up: every label filled in English on the character card, the two start-up lines and
// nothing else on the console, and a fresh draw on every visit.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { assertCleanLog, labels, openApp, servedApp, startColours } from "./app.mjs";
import { checkScreen, rememberScreen } from "./invariants.mjs";

describe("start-up", () => {
  const app = servedApp();

  it("fills every label in English on the character card, in the colours the screen starts with", async () => {
    const { page, log } = await openApp(app.browser, app.url);
    const { texts } = await rememberScreen(page);
    // The name alone may be empty: the one empty syllable drawn twice.
    for (const label of labels.slice(1)) assert.notEqual(texts[label], "", `${label} is empty`);
    const expect = { language: "en", category: "NPC", ...startColours };
    assert.deepEqual(await checkScreen(page, expect), []);
    assertCleanLog(log);
  });

  it("draws a fresh character on every visit", async () => {
    const draws = [];
    for (let visit = 0; visit < 3; visit++) {
      const { page, context } = await openApp(app.browser, app.url);
      const { texts } = await rememberScreen(page);
      draws.push(labels.map((label) => texts[label]).join(" | "));
      await context.close();
    }
    assert.equal(new Set(draws).size, draws.length, `the same draw twice:\n${draws.join("\n")}`);
  });
});
