// The screen at every size from the smallest phone to a desktop, at the browser's text sizes of
// 100, 150 and 200 %, in both languages and with the widest entries of every table: no text cut,
// nothing off screen, no control moved by the language, and a card that overflows scrolls with
// its mark and its fades, exactly then.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { openApp, phone, servedApp, tabs, tap, textSize } from "./app.mjs";
import { readTables } from "./tables.mjs";

const tables = readTables();
const sizes = [
  [320, 480],
  [320, 568],
  [360, 640],
  [390, 844],
  [844, 390],
  [1920, 1080],
];
// The browser's default font size, in px: 100, 150 and 200 %.
const textSizes = [16, 24, 32];
// Where the whole character shows without scrolling, with the widest entries too: upright, from
// 360×640 at 100 and 150 %.
const fitsWhole = (width, height, text) => height > width && width >= 360 && height >= 640 && text <= 24;

async function openAt(app, [width, height], text) {
  return openApp(app.browser, app.url, { ...phone, width, height }, textSize(text));
}

// Writes the widest entries of each table in `language` into the labels, as the page's fonts
// measure them: the widest text (`rows`) or the text with the widest word (`words`); the name,
// its widest syllable three times.
function showWidest(page, language, widest) {
  return page.evaluate(
    (tables, language, widest) => {
      const measure = document.createElement("canvas").getContext("2d");
      const width = (text) => measure.measureText(text).width;
      const room = { rows: width, words: (text) => Math.max(...text.split(" ").map(width)) }[widest];
      const pick = (label, rows) => {
        measure.font = getComputedStyle(document.getElementById(label)).font;
        return rows.reduce((best, row) => (room(row) > room(best) ? row : best));
      };
      const texts = {
        alignment: pick("alignment", tables.alignment[language]),
        goal: pick("goal", tables.goal[language]),
        how: pick("how", tables.how[language]),
        particularity: pick("particularity", tables.particularity[language]),
        magical: `${pick("magical", tables.objectType[language])} ${pick("magical", tables.objectEnd[language])}`,
        place: pick("place", tables.place[language]),
      };
      const syllable = pick("NPCname", tables.syllables);
      texts.NPCname = syllable[0].toUpperCase() + syllable.slice(1) + syllable + syllable;
      for (const [label, text] of Object.entries(texts)) document.getElementById(label).textContent = text;
    },
    tables,
    language,
    widest,
  );
}

// The box of every control outside the cards' results, which no text of a result moves.
const controlBoxes = (page) =>
  page.$$eval("button", (buttons) =>
    buttons
      .filter((button) => !button.closest(".panels, .kept") && button.checkVisibility())
      .map((button) => {
        const { x, y, width, height } = button.getBoundingClientRect();
        return { id: button.id, x, y, width, height };
      }),
  );

// What a person would see wrong on the screen as it is: text cut or off screen, a control off
// screen, the scroll mark or a fade shown other than while the card overflows, scrolled to its
// top and then to its end.
function faults(page) {
  return page.evaluate(async () => {
    const found = [];
    const { innerWidth: width, innerHeight: height } = window;
    const frame = () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
    const name = (element) => element.id || `${element.tagName.toLowerCase()}.${element.className}`;
    if (document.documentElement.scrollWidth > width) found.push("the page scrolls sideways");
    const scroller = [...document.querySelectorAll(".panel, .kept")].find((candidate) => candidate.checkVisibility());
    for (const element of document.querySelectorAll("#app *")) {
      if (!element.checkVisibility({ visibilityProperty: true }) || element.closest(".sr-only, .notice, .copied")) continue;
      const box = element.getBoundingClientRect();
      const texts = [...element.childNodes].some((node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim() !== "");
      if (!texts && element.tagName !== "BUTTON") continue;
      const style = getComputedStyle(element);
      // An ellipsis is the advertiser's own way of ending a line.
      if (texts && style.textOverflow !== "ellipsis" && element.scrollWidth > element.clientWidth + 1 && style.overflowX !== "visible")
        found.push(`${name(element)} cuts its text`);
      // Within the screen and within every box that clips it, but for the card's scrolling.
      const inScroller = scroller.contains(element);
      const bounds = { left: 0, right: width, top: inScroller ? -Infinity : 0, bottom: inScroller ? Infinity : height };
      let scrolled = false;
      for (let clip = element.parentElement; clip; clip = clip.parentElement) {
        scrolled ||= clip === scroller;
        const clipping = getComputedStyle(clip);
        const edges = clip.getBoundingClientRect();
        if (clipping.overflowX !== "visible") {
          bounds.left = Math.max(bounds.left, edges.left);
          bounds.right = Math.min(bounds.right, edges.right);
        }
        if (clipping.overflowY !== "visible" && !scrolled) {
          bounds.top = Math.max(bounds.top, edges.top);
          bounds.bottom = Math.min(bounds.bottom, edges.bottom);
        }
      }
      if (box.left < bounds.left - 1 || box.right > bounds.right + 1) found.push(`${name(element)} is cut at the side`);
      if (box.top < bounds.top - 1 || box.bottom > bounds.bottom + 1) found.push(`${name(element)} is cut or off screen`);
    }
    const mark = document.getElementById("scrollMark");
    const excess = scroller.scrollHeight - scroller.clientHeight;
    const overflows = excess > 1;
    for (const [at, cut] of [
      [0, overflows ? "bottom" : ""],
      [scroller.scrollHeight, overflows ? "top" : ""],
    ]) {
      scroller.scrollTop = at;
      await frame();
      const fades = scroller.dataset.cut ?? "";
      if (fades !== cut) found.push(`${name(scroller)} fades "${fades}" where "${cut}" is cut`);
      if ((getComputedStyle(scroller).maskImage !== "none") !== overflows) found.push(`${name(scroller)} is drawn ${overflows ? "without" : "with"} a fade`);
      if (mark.checkVisibility() !== overflows) found.push(`the scroll mark is ${overflows ? "missing" : "shown"}`);
    }
    scroller.scrollTop = 0;
    await frame();
    return { found, overflows, excess };
  });
}

describe("layout", () => {
  const app = servedApp();

  for (const size of sizes) {
    for (const text of textSizes) {
      it(`${size.join("×")} at ${text} px text: whole, on screen, steady through the language`, async () => {
        const { page } = await openAt(app, size, text);
        for (const widest of ["rows", "words"]) {
          const where = `${widest} at ${size.join("×")}, ${text} px`;
          await tap(page, tabs.NPC);
          await showWidest(page, "en", widest);
          const english = await controlBoxes(page);
          await tap(page, "#flagButton");
          await showWidest(page, "fr", widest);
          assert.deepEqual(await controlBoxes(page), english, `a control moves with the language, ${where}`);
          for (const language of ["fr", "en"]) {
            if (language === "en") {
              await tap(page, "#flagButton");
              await showWidest(page, "en", widest);
            }
            for (const [category, tab] of Object.entries(tabs)) {
              await tap(page, tab);
              const { found, overflows, excess } = await faults(page);
              assert.deepEqual(found, [], `${category} in ${language}, ${where}`);
              if (category === "NPC" && fitsWhole(...size, text)) assert.ok(!overflows, `the character is ${excess} px taller than its card, in ${language}, ${where}`);
            }
          }
          await tap(page, "#keptButton");
          const { found } = await faults(page);
          assert.deepEqual(found, [], `the kept list, ${where}`);
          await tap(page, "#keptButton");
        }
        if (size[0] >= 1920) {
          const [caption, smallest] = await page.evaluate(() => {
            const px = (element) => parseFloat(getComputedStyle(element).fontSize);
            const controls = [...document.querySelectorAll("[role=tab] .tab-caption, .face > span")];
            return [px(document.getElementById("goalCaption")), Math.min(...controls.map(px))];
          });
          assert.ok(smallest >= caption, `a control's text is ${smallest} px, under the captions' ${caption} px`);
        }
      });
    }
  }
});
