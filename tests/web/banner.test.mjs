// The banner: the stand-in's test creative along the bottom edge, as high as the size rule
// says, over the whole width, and over nothing the app shows.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { assertCleanLog, caption, openApp, phone, servedApp } from "./app.mjs";

// The height the rule gives each screen: 15 % of the short side caps the landscape width's
// share, and 50 is the floor.
const screens = [
  { width: 390, height: 844, banner: 58 },
  { width: 844, height: 390, banner: 58 },
  { width: 320, height: 568, banner: 50 },
  { width: 1280, height: 800, banner: 90 },
];

describe("banner", () => {
  const app = servedApp();

  for (const screen of screens) {
    it(`sits along the bottom at ${screen.width}×${screen.height}, ${screen.banner} high, covering nothing`, async () => {
      const { page, log } = await openApp(app.browser, app.url, { ...phone, width: screen.width, height: screen.height });
      const layout = await page.evaluate(() => {
        const slot = document.getElementById("BannerSlot");
        const box = (element) => {
          const { left, top, right, bottom } = element.getBoundingClientRect();
          return { left, top, right, bottom };
        };
        // Everything a person reads or taps: the controls, the card, and the texts on it.
        const shown = [...document.querySelectorAll("button, .card, [data-label], [data-caption]")].filter(
          (element) => element.checkVisibility() && !element.closest(".sr-only, #BannerSlot"),
        );
        return {
          slot: box(slot),
          hidden: slot.hidden,
          creative: slot.dataset.creative,
          badge: slot.querySelector(".badge").textContent,
          // What a scrolling card shows of a result ends at the card's edge.
          shown: shown.map((element) => {
            const seen = box(element);
            const panel = element.closest(".panel");
            if (panel) seen.bottom = Math.min(seen.bottom, box(panel).bottom);
            return { name: element.id || element.className || element.textContent, ...seen };
          }),
        };
      });
      assert.equal(layout.hidden, false);
      assert.equal(layout.creative, "loaded");
      assert.equal(layout.badge, caption("Test ad", "en"));
      assert.deepEqual(layout.slot, { left: 0, top: screen.height - screen.banner, right: screen.width, bottom: screen.height });
      assert.ok(layout.shown.length > 20);
      for (const element of layout.shown) {
        assert.ok(element.bottom <= layout.slot.top, `the banner covers ${element.name}`);
      }
      assertCleanLog(log);
    });
  }
});
