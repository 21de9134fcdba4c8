// A storm of 1,000 taps on random controls, the core's promises checked in the page after
// each: what a tap renews and keeps, the same selection in either language, the card, the
// language, the captions and the tints following, and no error. A "row" is a result of the
// open card, tapped to redraw it; back and forward are tapped only while they can be used.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { assertCleanLog, centres, labels, openApp, renewed, servedApp, startColours, tabs, tapAt, theme } from "./app.mjs";
import { checkScreen, rememberScreen } from "./invariants.mjs";

const TAPS = 1000;
const themes = { "#redTheme": 0, "#blueTheme": 1, "#greenTheme": 2 };
const fixed = [...Object.values(tabs), "#generateButton", "#flagButton", ...Object.keys(themes)];
const walks = ["#backButton", "#forwardButton"];
const controls = [...fixed, ...walks, "#copyButton", "row"];

// A small seeded generator, so that a failing storm can be replayed with MUSE_STORM_SEED.
function randomFrom(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = Math.imul(state ^ (state >>> 15), 1 | state);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

describe("tap storm", () => {
  const app = servedApp();

  it(`keeps every promise over ${TAPS.toLocaleString("en-US")} random taps`, async () => {
    const seed = Number(process.env.MUSE_STORM_SEED ?? Math.floor(Math.random() * 2 ** 32));
    const random = randomFrom(seed);
    const { page, context, log } = await openApp(app.browser, app.url);
    await context.overridePermissions(app.url, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
    const model = { category: "NPC", language: "en", swatch: null, ...startColours };
    // The texts of the current selection in each language, as far as the storm has seen them.
    const known = { en: (await rememberScreen(page)).texts, fr: {} };

    const forget = (fields) => {
      for (const label of fields) {
        delete known.en[label];
        delete known.fr[label];
      }
    };
    for (let step = 0; step < TAPS; step++) {
      const usable = await page.evaluate(() => ({ "#backButton": !backButton.disabled, "#forwardButton": !forwardButton.disabled }));
      const choices = controls.filter((candidate) => usable[candidate] !== false);
      const control = choices[Math.floor(random() * choices.length)];
      const before = await rememberScreen(page);
      const expect = { unchanged: labels, known: {}, restarted: [] };
      const category = Object.keys(tabs).find((name) => tabs[name] === control);
      // Found at each tap: a caption that wraps in French moves the controls under it.
      let target = control;
      if (control === "row") {
        const fields = renewed[model.category];
        const field = fields[Math.floor(random() * fields.length)];
        target = `#${field}Row`;
        expect.unchanged = labels.filter((label) => label !== field);
        expect.restarted = [`${field}Row`];
        forget([field]);
      } else if (walks.includes(control)) {
        expect.unchanged = labels.filter((label) => !renewed[model.category].includes(label));
        forget(renewed[model.category]);
      } else if (control === "#copyButton") {
        expect.restarted = ["CopyConfirmation"];
      } else if (category) {
        model.category = category;
      } else if (control === "#generateButton") {
        expect.unchanged = labels.filter((label) => !renewed[model.category].includes(label));
        expect.restarted = ["resultGlow", "generateGlow"];
        forget(renewed[model.category]);
      } else if (control === "#flagButton") {
        model.language = model.language === "en" ? "fr" : "en";
        expect.unchanged = ["NPCname"];
        expect.known = known[model.language];
        expect.restarted = ["Rotator"];
      } else {
        model.swatch = control.slice(1);
        model.main = theme.mainColors[themes[control]];
        model.glow = theme.glowColors[themes[control]];
      }
      await tapAt(page, (await centres(page, [target]))[target]);
      // The clipboard answers a copy later, and the confirmation plays then.
      if (control === "#copyButton") {
        await page.waitForFunction((since) => (window.museStarts.CopyConfirmation ?? -Infinity) >= since, {}, before.timeline);
      }
      const problems = await checkScreen(page, { ...model, ...expect }, before);
      assert.deepEqual(problems, [], `tap ${step + 1} (${control}) of the storm of seed ${seed}`);
      Object.assign(known[model.language], (await rememberScreen(page)).texts);
    }
    assertCleanLog(log);
  });
});
