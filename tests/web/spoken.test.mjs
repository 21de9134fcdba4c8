// What a screen reader hears where no focus moves: the card after Generate, back and forward,
// the row redrawn and the language switched to, each written anew into a polite live region.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { assertCleanLog, caption, openApp, servedApp, tap } from "./app.mjs";
import { rememberScreen } from "./invariants.mjs";

// Counts the texts written into the live region, and waits for the next one.
const countAnnouncements = (page) =>
  page.evaluate(() => {
    window.museSpoken = [];
    new MutationObserver(() => {
      const text = document.getElementById("announcer").textContent;
      if (text) window.museSpoken.push(text);
    }).observe(document.getElementById("announcer"), { childList: true, characterData: true, subtree: true });
  });
async function nextAnnouncement(page, count) {
  await page.waitForFunction((count) => window.museSpoken.length >= count, {}, count);
  return page.evaluate((count) => window.museSpoken[count - 1], count);
}

const line = (source, value, language) => `${caption(source, language)}${language === "fr" ? "\u00a0:" : ":"} ${value}`;
// The character card read as sentences.
const card = ({ texts }, language) =>
  [
    texts.NPCname,
    line("Alignment", texts.alignment, language),
    line("Goal", texts.goal, language),
    line("How", texts.how, language),
    line("Particularity", texts.particularity, language),
  ].join(". ");

describe("spoken", () => {
  const app = servedApp();

  it("Generate, back, forward, a redraw and the flag are heard, the same words again too", async () => {
    const { page, log } = await openApp(app.browser, app.url);
    assert.equal(await page.$eval("#announcer", (region) => region.getAttribute("aria-live")), "polite");
    await countAnnouncements(page);
    const first = await rememberScreen(page);
    await tap(page, "#generateButton");
    const second = await rememberScreen(page);
    assert.equal(await nextAnnouncement(page, 1), card(second, "en"));
    await tap(page, "#backButton");
    assert.equal(await nextAnnouncement(page, 2), card(first, "en"));
    await tap(page, "#forwardButton");
    assert.equal(await nextAnnouncement(page, 3), card(second, "en"));

    await tap(page, "#goalRow");
    const redrawn = await rememberScreen(page);
    assert.equal(await nextAnnouncement(page, 4), line("Goal", redrawn.texts.goal, "en"));
    // A second redraw may draw the same goal: it is heard all the same.
    await tap(page, "#goalRow");
    const again = await rememberScreen(page);
    assert.equal(await nextAnnouncement(page, 5), line("Goal", again.texts.goal, "en"));

    await tap(page, "#flagButton");
    assert.equal(await nextAnnouncement(page, 6), caption("Language: English. Switch to French", "fr"));
    await tap(page, "#howRow");
    const french = await rememberScreen(page);
    assert.equal(await nextAnnouncement(page, 7), line("How", french.texts.how, "fr"));
    assert.equal(await page.$eval("#howRow", (row) => row.getAttribute("aria-label")), line("How", french.texts.how, "fr"));
    assertCleanLog(log);
  });
});
