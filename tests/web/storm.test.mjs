// A storm of 1,000 taps on random controls, the core's promises checked in the page after
// each: what a tap renews and keeps, the same selection in either language, the card, the
// language, the captions and the tints following, and no error.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { assertCleanLog, centres, labels, openApp, renewed, servedApp, startColours, tabs, tapAt, theme } from "./app.mjs";
import { checkScreen, rememberScreen } from "./invariants.mjs";

const TAPS = 1000;
const themes = { "#redTheme": 0, "#blueTheme": 1, "#greenTheme": 2 };
const controls = [...Object.values(tabs), "#generateButton", "#flagButton", ...Object.keys(themes)];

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
    const { page, log } = await openApp(app.browser, app.url);
    const points = await centres(page, controls);
    const model = { category: "NPC", language: "en", swatch: null, ...startColours };
    // The texts of the current selection in each language, as far as the storm has seen them.
    const known = { en: (await rememberScreen(page)).texts, fr: {} };

    for (let step = 0; step < TAPS; step++) {
      const control = controls[Math.floor(random() * controls.length)];
      const before = await rememberScreen(page);
      const expect = { unchanged: labels, known: {}, restarted: [] };
      const category = Object.keys(tabs).find((name) => tabs[name] === control);
      if (category) {
        model.category = category;
      } else if (control === "#generateButton") {
        expect.unchanged = labels.filter((label) => !renewed[model.category].includes(label));
        expect.restarted = ["resultGlow", "generateGlow"];
        for (const label of renewed[model.category]) {
          delete known.en[label];
          delete known.fr[label];
        }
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
      await tapAt(page, points[control]);
      const problems = await checkScreen(page, { ...model, ...expect }, before);
      assert.deepEqual(problems, [], `tap ${step + 1} (${control}) of the storm of seed ${seed}`);
      Object.assign(known[model.language], (await rememberScreen(page)).texts);
    }
    assertCleanLog(log);
  });
});
