// The tabs and the generate control: Generate renews the open card alone and glows every time;
// a tab shows its card's last result and draws nothing.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { assertCleanLog, labels, openApp, phone, renewed, servedApp, startColours, tabs, tap } from "./app.mjs";
import { checkScreen, rememberScreen } from "./invariants.mjs";

const start = { language: "en", ...startColours };

describe("cards", () => {
  const app = servedApp();

  for (const category of ["NPC", "magical", "place"]) {
    it(`Generate on the ${category} card renews that card alone and glows`, async () => {
      const { page, log } = await openApp(app.browser, app.url);
      await tap(page, tabs[category]);
      const first = await rememberScreen(page);
      const others = labels.filter((label) => !renewed[category].includes(label));
      // A draw may repeat the last one; a dozen in a row cannot, but for once in a billion.
      let renewedOnce = false;
      for (let draw = 0; draw < 12 && !renewedOnce; draw++) {
        const before = await rememberScreen(page);
        await tap(page, "#generateButton");
        const expect = { ...start, category, unchanged: others, restarted: ["resultGlow", "generateGlow"] };
        assert.deepEqual(await checkScreen(page, expect, before), []);
        const { texts } = await rememberScreen(page);
        renewedOnce = renewed[category].some((label) => texts[label] !== first.texts[label]);
      }
      assert.ok(renewedOnce, `twelve draws left the ${category} card as it was`);
      assertCleanLog(log);
    });
  }

  it("a tab shows its card's last result and draws nothing, shown again or not", async () => {
    const { page, log } = await openApp(app.browser, app.url);
    const before = await rememberScreen(page);
    for (const category of ["magical", "place", "place", "NPC", "magical", "NPC"]) {
      await tap(page, tabs[category]);
      assert.deepEqual(await checkScreen(page, { ...start, category, unchanged: labels }, before), []);
    }
    assertCleanLog(log);
  });

  it("a new result shows from the top of its card, scrolled or not", async () => {
    const { page, log } = await openApp(app.browser, app.url, { ...phone, width: 320, height: 480 });
    const scrolled = await page.$eval("#NPCPanel", (panel) => {
      panel.scrollTop = panel.scrollHeight;
      return panel.scrollTop;
    });
    assert.ok(scrolled > 0, "the character does not overflow its card at 320×480");
    await tap(page, "#generateButton");
    assert.equal(await page.$eval("#NPCPanel", (panel) => panel.scrollTop), 0);
    assertCleanLog(log);
  });
});
