// The session's controls: a tapped result redraws alone, back and forward walk the open card's
// results, and copy puts the card on the clipboard with a note that says whether it did.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { assertCleanLog, caption, labels, openApp, servedApp, startColours, tabs, tap } from "./app.mjs";
import { checkScreen, rememberScreen } from "./invariants.mjs";

const english = { language: "en", ...startColours };
// Whether back and forward can be used now.
const walkable = (page) => page.evaluate(() => [!backButton.disabled, !forwardButton.disabled]);

// The confirmation is a live region: each note writes its text anew, the second while the
// first still shows included, so that a screen reader says it each time.
const countNoteWrites = (page) =>
  page.evaluate(() => {
    window.museNoteWrites = 0;
    new MutationObserver((records) => {
      for (const record of records) if (record.addedNodes.length > 0) window.museNoteWrites++;
    }).observe(document.getElementById("CopyConfirmation"), { childList: true });
  });

// Whether the confirmation shows, and the text it shows and a screen reader reads, once it has
// been written `writes` times.
async function noteAfter(page, writes) {
  await page.waitForFunction((count) => window.museNoteWrites >= count, {}, writes);
  return page.$eval("#CopyConfirmation", (element) => [getComputedStyle(element).visibility, element.innerText]);
}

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
    await countNoteWrites(page);
    for (const copies of [1, 2]) {
      await tap(page, "#copyButton");
      const copied = await page.evaluate(() => navigator.clipboard.readText());
      for (const label of ["NPCname", "alignment", "goal", "how", "particularity"]) {
        assert.ok(copied.includes(texts[label]), `the copy lacks ${label}: ${copied}`);
      }
      assert.deepEqual(await noteAfter(page, copies), ["visible", caption("Copied", "en")], `after copy ${copies}`);
    }
    assertCleanLog(log);
  });

  for (const [how, language, warning, failure] of [
    ["no clipboard, as over plain http", "en", "no clipboard", () => Object.defineProperty(navigator, "clipboard", { value: undefined })],
    [
      "a clipboard that refuses the text",
      "fr",
      "the clipboard refused the text",
      () => (navigator.clipboard.writeText = () => Promise.reject(new DOMException("Write permission denied.", "NotAllowedError"))),
    ],
  ]) {
    it(`with ${how}, copy says it could not`, async () => {
      const { page, log } = await openApp(app.browser, app.url);
      if (language === "fr") await tap(page, "#flagButton");
      await page.evaluate(failure);
      await countNoteWrites(page);
      for (const copies of [1, 2]) {
        await tap(page, "#copyButton");
        assert.deepEqual(await noteAfter(page, copies), ["visible", caption("Could not copy", language)], `after copy ${copies}`);
      }
      assert.deepEqual(log.errors, []);
      assert.deepEqual(log.lines.slice(0, 2), ["generate", "Banner showed !"]);
      assert.deepEqual(
        log.lines.slice(2).map((line) => line.startsWith(warning)),
        [true, true],
        log.lines.join("\n"),
      );
    });
  }

  it("the copy's captions are the translation files', in the language shown", async () => {
    const { page, context, log } = await openApp(app.browser, app.url);
    await context.overridePermissions(app.url, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
    await tap(page, "#flagButton");
    for (const [category, field, source] of [["NPC", "goal", "Goal"], ["place", "place", "Place to visit"]]) {
      await tap(page, tabs[category]);
      await tap(page, "#copyButton");
      const copied = await page.evaluate(() => navigator.clipboard.readText());
      const shown = await page.$eval(`#${field}`, (element) => element.textContent);
      assert.ok(copied.includes(`${caption(source, "fr")}\u00a0: ${shown}`), `copied ${copied}`);
    }
    assertCleanLog(log);
  });
});
