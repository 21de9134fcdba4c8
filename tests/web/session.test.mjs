// The session's controls: a tapped result redraws alone, back and forward walk the open card's
// results, and copy puts the card on the clipboard with a note that it did.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { assertCleanLog, caption, labels, openApp, servedApp, startColours, tabs, tap } from "./app.mjs";
import { checkScreen, rememberScreen } from "./invariants.mjs";

const english = { language: "en", ...startColours };
// Whether back and forward can be used now.
const walkable = (page) => page.evaluate(() => [!backButton.disabled, !forwardButton.disabled]);

describe("session", () => {
  const app = servedApp();

  it("a tapped result redraws that field alone and flares its row", async () => {
    const { page, log } = await openApp(app.browser, app.url);
    for (const [category, field] of [["NPC", "goal"], ["NPC", "NPCname"], ["magical", "magical"], ["place", "place"]]) {
      await tap(page, tabs[category]);
      const before = await rememberScreen(page);
      await tap(page, `#${field}Row`);
      const others = labels.filter((label) => label !== field);
      const expect = { ...english, category, unchanged: others, restarted: [`${field}Row`] };
      assert.deepEqual(await checkScreen(page, expect, before), [], `after redrawing ${field}`);
    }
    assertCleanLog(log);
  });

  it("back and forward walk the open card's results, and are usable only while there is one", async () => {
    const { page, log } = await openApp(app.browser, app.url);
    assert.deepEqual(await walkable(page), [false, false]);
    const first = await rememberScreen(page);
    // Back from the newest result shows the one drawn just before it, which is the first, with
    // nothing before it, only when one draw was enough to change the alignment.
    let previous = first;
    let second = first;
    for (let draw = 0; draw < 12 && second.texts.alignment === first.texts.alignment; draw++) {
      previous = second;
      await tap(page, "#generateButton");
      second = await rememberScreen(page);
    }
    assert.notEqual(second.texts.alignment, first.texts.alignment, "twelve draws kept the alignment");
    assert.deepEqual(await walkable(page), [true, false]);

    await tap(page, "#backButton");
    assert.deepEqual(await checkScreen(page, { ...english, category: "NPC", known: previous.texts }), []);
    assert.deepEqual(await walkable(page), [previous !== first, true]);
    await tap(page, "#forwardButton");
    assert.deepEqual(await checkScreen(page, { ...english, category: "NPC", known: second.texts }), []);
    assert.deepEqual(await walkable(page), [true, false]);
    assertCleanLog(log);
  });

  it("a swipe to the right across the card goes back, to the left forward", async () => {
    const { page, log } = await openApp(app.browser, app.url);
    const first = await rememberScreen(page);
    await tap(page, "#generateButton");
    const second = await rememberScreen(page);
    const box = await (await page.$("#Generator")).boundingBox();
    const swipe = async (across) => {
      const y = box.y + box.height / 2;
      const from = box.x + box.width / 2 - across / 2;
      const touch = await page.touchscreen.touchStart(from, y);
      for (let step = 1; step <= 8; step++) await touch.move(from + (across * step) / 8, y);
      await touch.end();
    };
    await swipe(160);
    assert.deepEqual(await checkScreen(page, { ...english, category: "NPC", known: first.texts }), []);
    assert.deepEqual(await walkable(page), [false, true], "back and forward after a swipe back");
    await swipe(-160);
    assert.deepEqual(await checkScreen(page, { ...english, category: "NPC", known: second.texts }), []);
    assert.deepEqual(await walkable(page), [true, false], "back and forward after a swipe forward");
    assertCleanLog(log);
  });

  it("copy puts the open card on the clipboard as text and says so", async () => {
    const { page, context, log } = await openApp(app.browser, app.url);
    await context.overridePermissions(app.url, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
    const { texts } = await rememberScreen(page);
    // The confirmation is a live region: each copy writes its text anew, the second while the
    // first confirmation still shows included, so that a screen reader says it each time.
    await page.evaluate(() => {
      window.museNoteWrites = 0;
      new MutationObserver((records) => {
        for (const record of records) window.museNoteWrites += record.addedNodes.length;
      }).observe(document.getElementById("CopyConfirmation"), { childList: true });
    });
    for (const copies of [1, 2]) {
      await tap(page, "#copyButton");
      const copied = await page.evaluate(() => navigator.clipboard.readText());
      for (const label of ["NPCname", "alignment", "goal", "how", "particularity"]) {
        assert.ok(copied.includes(texts[label]), `the copy lacks ${label}: ${copied}`);
      }
      await page.waitForFunction((count) => window.museNoteWrites >= count, {}, copies);
      const note = await page.$eval("#CopyConfirmation", (element) => [getComputedStyle(element).visibility, element.textContent]);
      assert.deepEqual(note, ["visible", caption("Copied", "en")], `after copy ${copies}`);
    }
    assertCleanLog(log);
  });
});
