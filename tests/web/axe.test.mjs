// Every rule of axe-core, the experimental ones too, on each state a person reaches: each card in
// both languages, after Generate, a copy, a redraw, a lock and Keep, with its note shown, and with
// the kept list open; at a phone's size, and on a short screen for its text, where the card's
// controls are laid out otherwise.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { describe, it } from "node:test";
import { openApp, phone, servedApp, tabs, tap, textSize } from "./app.mjs";

// The page's policy refuses an injected script tag; evaluated source is not one.
const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

// The violations of every rule, each as its rule, the elements it found and why.
async function violations(page) {
  if (!(await page.evaluate(() => "axe" in window))) await page.evaluate(axeSource);
  return page.evaluate(async () => {
    const rules = Object.fromEntries(window.axe.getRules().map(({ ruleId }) => [ruleId, { enabled: true }]));
    const { violations } = await window.axe.run(document, { rules, resultTypes: ["violations"] });
    return violations.map(({ id, nodes }) => ({ id, nodes: nodes.map(({ target, failureSummary }) => `${target}: ${failureSummary}`) }));
  });
}

describe("accessibility", () => {
  const app = servedApp();

  for (const [where, viewport, text] of [
    ["at a phone's size", phone, 16],
    ["at 360×640, 24 px text", { ...phone, width: 360, height: 640 }, 24],
  ]) {
    it(`every rule passes on every card, in both languages, through the card's operations and the kept list, ${where}`, async () => {
      const { page, context } = await openApp(app.browser, app.url, viewport, textSize(text));
      await context.overridePermissions(app.url, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
      const found = [];
      // A note fading in or out would be read at the contrast of that moment: one that plays is
      // held in the middle of its time, fully shown, while the rules run, and then ended.
      const check = async (state, shown = []) => {
        const hold = (end) =>
          new Promise((done) =>
            requestAnimationFrame(() =>
              requestAnimationFrame(() => {
                const notes = document.getAnimations().filter((animation) => animation.effect?.target?.matches?.("#Notice, #CopyConfirmation"));
                for (const animation of notes) {
                  if (end) animation.finish();
                  else {
                    animation.pause();
                    animation.currentTime = animation.effect.getComputedTiming().duration / 2;
                  }
                }
                done(notes.map((animation) => animation.effect.target.id));
              }),
            ),
          );
        const held = await page.evaluate(hold, false);
        for (const note of shown) assert.ok(held.includes(note), `${note} is not shown ${state}`);
        for (const violation of await violations(page)) found.push({ state, ...violation });
        await page.evaluate(hold, true);
      };
      for (const language of ["en", "fr"]) {
        if (language === "fr") await tap(page, "#flagButton");
        for (const [category, tab] of Object.entries(tabs)) {
          await tap(page, tab);
          await check(`${language} ${category}`);
          await tap(page, "#generateButton");
          await check(`${language} ${category} after Generate`);
        }
        await tap(page, tabs.NPC);
        await tap(page, "#copyButton");
        await check(`${language} after copy`, ["CopyConfirmation"]);
        await tap(page, "#goalRow");
        await check(`${language} after a redraw`);
        await tap(page, "#goalLock");
        await check(`${language} with a lock`);
        await tap(page, "#keepButton");
        await check(`${language} after Keep`, ["Notice"]);
        await tap(page, "#keptButton");
        await check(`${language} with the kept list open`);
        await tap(page, "#keptButton");
      }
      assert.deepEqual(found, []);
    });
  }
});
