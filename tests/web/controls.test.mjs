// The controls as people reach them: by the Qt app's accessible names in either language, from
// the keyboard, and with a finger, at least 48 px on each side and uncovered on screens from
// 320 px wide, at the browser's text sizes of 100 and 150 %.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { assertCleanLog, caption, labels, openApp, phone, servedApp, startColours, tabs, tap, textSize } from "./app.mjs";
import { checkScreen, rememberScreen } from "./invariants.mjs";

// Every control of each card in the order a screen reader meets them: the bar's, the card's
// rows, then those under the card.
const bar = [
  ["tab", "Character"],
  ["tab", "Magic item"],
  ["tab", "Place"],
  ["button", "Red theme"],
  ["button", "Blue theme"],
  ["button", "Green theme"],
  ["button", "Language: English. Switch to French"],
];
// Each card's rows: the label each shows and its caption.
const rowsOf = {
  NPC: [
    ["NPCname", "Name"],
    ["alignment", "Alignment"],
    ["goal", "Goal"],
    ["how", "How"],
    ["particularity", "Particularity"],
  ],
  magical: [["magical", "Magic item"]],
  place: [["place", "Place to visit"]],
};
// The character's rows each with the toggle that locks it after it.
const locksOf = { NPC: ["Lock name", "Lock alignment", "Lock goal", "Lock how", "Lock particularity"], magical: [], place: [] };
// A row is named by its caption and the value it shows, as copy writes its line, and described
// by what a tap does; `values` holds what each label shows.
const rowLine = (source, value, language) => `${caption(source, language)}${language === "fr" ? "\u00a0:" : ":"} ${value}`;
const cardRows = (category, language, values) =>
  rowsOf[category].flatMap(([label, source], at) => [
    ["button", rowLine(source, values[label], language), caption("Redraw", language)],
    ...(locksOf[category][at] ? [["button", caption(locksOf[category][at], language), ""]] : []),
  ]);
const underCard = [
  ["button", "Previous result"],
  ["button", "Next result"],
  ["button", "Copy the result"],
  ["button", "Share"],
  ["button", "Keep"],
  ["button", "Kept"],
  ["button", "Generate"],
];
const controls = [...bar, ...rowsOf.NPC, ...locksOf.NPC, ...underCard];

// Every role and name of the page's accessibility tree, as a screen reader gets them, and the
// description of each.
async function accessibleControls(page) {
  const found = [];
  const walk = (node) => {
    if (node.role === "tab" || node.role === "button") found.push([node.role, node.name, node.description ?? ""]);
    for (const child of node.children ?? []) walk(child);
  };
  walk(await page.accessibility.snapshot());
  return found;
}

describe("controls", () => {
  const app = servedApp();

  it("carry the Qt app's accessible names in English and in French, on every card", async () => {
    const { page, log } = await openApp(app.browser, app.url);
    for (const language of ["en", "fr"]) {
      if (language === "fr") await tap(page, "#flagButton");
      for (const category of ["NPC", "magical", "place"]) {
        await tap(page, tabs[category]);
        const { texts } = await rememberScreen(page);
        const named = (controls) => controls.map(([role, source]) => [role, caption(source, language), ""]);
        const expected = [...named(bar), ...cardRows(category, language, texts), ...named(underCard)];
        const found = await accessibleControls(page);
        assert.deepEqual(found.map(([role, name]) => [role, name]), expected.map(([role, name]) => [role, name]), `the ${category} card in ${language}`);
        const rows = (list) => list.filter(([, name]) => rowsOf[category].some(([, source]) => name.startsWith(caption(source, language))));
        assert.deepEqual(rows(found), rows(expected), `the rows of the ${category} card in ${language}`);
      }
      const description = await page.$eval("#generateButton", (button) =>
        document.getElementById(button.getAttribute("aria-describedby")).textContent,
      );
      assert.equal(description, caption("Draws a new result for the open tab", language));
    }
    assertCleanLog(log);
  });

  it("work from the keyboard: arrows, Home and End along the tabs, Enter and Space on buttons", async () => {
    const { page, log } = await openApp(app.browser, app.url);
    await page.focus("#npcTab");
    for (const [key, category, tab] of [
      ["ArrowRight", "magical", "magicalTab"],
      ["ArrowRight", "place", "placeTab"],
      ["ArrowRight", "NPC", "npcTab"],
      ["ArrowLeft", "place", "placeTab"],
      ["Home", "NPC", "npcTab"],
      ["End", "place", "placeTab"],
    ]) {
      await page.keyboard.press(key);
      assert.deepEqual(await checkScreen(page, { ...startColours, language: "en", category }), [], `after ${key}`);
      assert.equal(await page.evaluate(() => document.activeElement.id), tab, `focus after ${key}`);
    }
    // Tab leaves the tab list for the next control: the selected tab alone is in the tab order.
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "redTheme");

    await page.focus("#generateButton");
    const beforeEnter = await rememberScreen(page);
    await page.keyboard.press("Enter");
    const generated = { ...startColours, language: "en", category: "place", restarted: ["resultGlow", "generateGlow"] };
    assert.deepEqual(await checkScreen(page, generated, beforeEnter), []);

    await page.focus("#flagButton");
    await page.keyboard.press("Space");
    assert.deepEqual(await checkScreen(page, { ...startColours, language: "fr", category: "place" }), []);
    assertCleanLog(log);
  });

  it("a press that slides past the drag distance is no tap, on a row, a tab or Generate", async () => {
    const { page, log } = await openApp(app.browser, app.url, { ...phone, hasTouch: false, isMobile: false });
    const before = await rememberScreen(page);
    const drag = async (selector, across) => {
      const box = await (await page.$(selector)).boundingBox();
      const y = box.y + box.height / 2;
      await page.mouse.move(box.x + 4, y);
      await page.mouse.down();
      await page.mouse.move(box.x + 4 + across, y, { steps: 8 });
      await page.mouse.up();
    };
    await drag("#goalRow", 230);
    await drag("#magicalTab", -(await (await page.$("#magicalTab")).boundingBox()).width + 30);
    await drag("#generateButton", 60);
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    assert.deepEqual(await checkScreen(page, { ...startColours, language: "en", category: "NPC", unchanged: labels }, before), []);
    // Within the distance it is a tap.
    await drag("#goalRow", 8);
    await page.waitForFunction((goal) => document.getElementById("goal").textContent !== goal, {}, before.texts.goal);
    assertCleanLog(log);
  });

  for (const [viewport, text] of [
    [{ width: 320, height: 568 }, 16],
    [{ width: 390, height: 844 }, 16],
    [{ width: 568, height: 320 }, 16],
    [{ width: 844, height: 390 }, 16],
    [{ width: 320, height: 568 }, 24],
    [{ width: 360, height: 640 }, 24],
  ]) {
    it(`are at least 48 px on each side, uncovered and all on screen at ${viewport.width}×${viewport.height}, ${text} px text`, async () => {
      const { page, log } = await openApp(app.browser, app.url, { ...phone, ...viewport }, textSize(text));
      // Whether a finger at the middle of the control, where it is in sight, reaches it rather
      // than another control over it.
      const boxes = await page.$$eval("button", (buttons) =>
        buttons.filter((button) => button.checkVisibility()).map((button) => {
          const box = button.getBoundingClientRect();
          const panel = button.closest(".panel")?.getBoundingClientRect();
          const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
          const inSight = !panel || (y > panel.top && y < panel.bottom);
          const reached = !inSight || button.contains(document.elementFromPoint(x, y));
          return { id: button.id, width: box.width, height: box.height, right: box.right, bottom: box.bottom, scrolls: panel !== undefined, reached };
        }),
      );
      assert.equal(boxes.length, controls.length);
      for (const box of boxes) {
        assert.ok(box.width >= 48 && box.height >= 48, `${box.id} is ${box.width}×${box.height}`);
        // A result may lie below the fold of its card, which scrolls to it.
        const onScreen = box.right <= viewport.width && (box.scrolls || box.bottom <= viewport.height);
        assert.ok(onScreen, `${box.id} is off screen`);
        assert.ok(box.reached, `${box.id} is covered at its middle`);
      }
      const overflow = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
      assert.equal(overflow, 0, "the page scrolls sideways");
      assertCleanLog(log);
    });
  }
});
