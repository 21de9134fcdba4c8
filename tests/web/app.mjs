// The fixture of the end-to-end tests: the built site served on 127.0.0.1 and opened in
// Chromium at a phone's size, each time in a fresh browser context, with what the page writes
// on its console kept for the test.
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { after, before } from "node:test";
import { fileURLToPath } from "node:url";
import { readCaptions, readTheme } from "../../web/tools/qt-sources.mjs";
import { serve, stop } from "../../web/tools/serve.mjs";
import { launch, phone } from "./browser.mjs";

export { phone };
export const site = fileURLToPath(new URL("../../build/web/site/", import.meta.url));
if (!existsSync(`${site}index.html`)) throw new Error(`no site in ${site}: build the preset web first`);

const repository = new URL("../../", import.meta.url);
export const captions = readCaptions(
  fileURLToPath(new URL("app/i18n/muse_en.ts", repository)),
  fileURLToPath(new URL("app/i18n/muse_fr.ts", repository)),
);
export const caption = (source, language) => captions.get(source)[language];
export const theme = readTheme(fileURLToPath(new URL("app/theme.json", repository)));
// The tints of the pictures until a theme is chosen.
export const startColours = { main: theme.colors.startMain, glow: theme.colors.startGlow };

export const labels = ["NPCname", "alignment", "goal", "how", "particularity", "magical", "place"];
// Every label of `texts` holds a text but the name, which may be empty: the one empty syllable
// drawn twice.
export function assertFilled(texts) {
  for (const label of labels.slice(1)) assert.notEqual(texts[label], "", `${label} is empty`);
}
// The labels each category renews.
export const renewed = {
  NPC: ["NPCname", "alignment", "goal", "how", "particularity"],
  magical: ["magical"],
  place: ["place"],
};
export const panels = { NPC: "NPCPanel", magical: "MagicalPanel", place: "PlacePanel" };
export const tabs = { NPC: "#npcTab", magical: "#magicalTab", place: "#placeTab" };

export const startBrowser = launch;

// The site served and Chromium started before the tests of a file, both stopped after them:
// the returned object gets `url` and `browser` once they are up.
export function servedApp() {
  const app = {};
  before(async () => {
    ({ server: app.server, url: app.url } = await serve(site));
    app.chromium = await launch();
    app.browser = app.chromium.browser;
  });
  after(async () => {
    await app.chromium.close();
    await stop(app.server);
  });
  return app;
}

// Opens `url` in a fresh context and waits for the core to fill the character. `log.lines`
// holds the console's ordinary lines, `log.errors` every error, failed request and refusal of
// the page's content security policy included. `prepare`, if given, gets the page before it
// navigates.
export async function openApp(browser, url, viewport = phone, prepare = undefined) {
  const opened = await openPage(browser, url, viewport, prepare);
  await waitForStart(opened.page);
  return opened;
}

// A `prepare` for openApp: the browser's default font size, in px, as a person sets it.
export const textSize = (px) => async (page) => {
  const cdp = await page.createCDPSession();
  await cdp.send("Page.setFontSizes", { fontSizes: { standard: px } });
};

// As openApp, without waiting for anything but the page's load.
export async function openPage(browser, url, viewport = phone, prepare = undefined) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  const log = { lines: [], errors: [] };
  page.on("console", (message) => {
    if (message.type() === "error") log.errors.push(message.text());
    else log.lines.push(message.text());
  });
  page.on("pageerror", (error) => log.errors.push(error.message));
  page.on("requestfailed", (request) => log.errors.push(`${request.url()}: ${request.failure()?.errorText}`));
  await page.evaluateOnNewDocument(() => {
    document.addEventListener("securitypolicyviolation", (event) =>
      console.error(`refused by the policy's ${event.effectiveDirective}: ${event.blockedURI}`),
    );
  });
  // Counts the clicks the page has handled: a listener on the window hears a click after the
  // page's own listener on the document.
  await page.evaluateOnNewDocument(() => {
    window.museClicks = 0;
    window.addEventListener("click", () => window.museClicks++);
  });
  // Notes, on the document's timeline, when each element's animation was last asked to start
  // from its first frame and when it last ended: on a loaded machine a 900 ms glow can be over
  // before the test looks, and an ended animation is no longer among the element's animations.
  await page.evaluateOnNewDocument(() => {
    window.museStarts = {};
    window.museEnds = {};
    const now = () => document.timeline.currentTime;
    new MutationObserver((records) => {
      for (const record of records) if (record.oldValue === null) window.museStarts[record.target.id] = now();
    }).observe(document, { subtree: true, attributeFilter: ["data-playing"], attributeOldValue: true });
    const play = Animation.prototype.play;
    Animation.prototype.play = function () {
      const target = this.effect?.target;
      if (target?.id && this.currentTime === 0) window.museStarts[target.id] = now();
      return play.call(this);
    };
    window.addEventListener("animationend", (event) => (window.museEnds[event.target.id] = now()), true);
  });
  await prepare?.(page);
  await page.goto(url);
  return { page, context, log };
}

// The core has filled the card; the pictures are part of the page. The alignment is written with
// the name and is never empty, where a name of two empty syllables is.
export function waitForStart(page) {
  return page.waitForFunction(() => document.getElementById("alignment").textContent !== "");
}

// The script address of the service worker once it is active, having cached the whole app.
export function waitForWorker(page) {
  return page.evaluate(() =>
    Promise.race([
      navigator.serviceWorker.ready.then((ready) => ready.active.scriptURL),
      new Promise((_, reject) => setTimeout(() => reject(new Error("no service worker is active after 20 s")), 20000)),
    ]),
  );
}

// The middle of each control as the page lays it out now.
export async function centres(page, selectors) {
  const found = {};
  for (const selector of selectors) {
    const box = await (await page.$(selector)).boundingBox();
    assert.ok(box, `${selector} is not on screen`);
    found[selector] = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  }
  return found;
}

// Taps like a finger at `point` and waits until the page has handled the click it makes.
export async function tapAt(page, point) {
  const before = await page.evaluate(() => window.museClicks);
  await page.touchscreen.tap(point.x, point.y);
  await page.waitForFunction((count) => window.museClicks > count, {}, before);
}

export async function tap(page, selector) {
  const { [selector]: point } = await centres(page, [selector]);
  await tapAt(page, point);
}

// The two lines of a start-up and nothing else: no fault, no error.
export function assertCleanLog(log) {
  assert.deepEqual(log.errors, [], "the console shows errors");
  assert.deepEqual(log.lines, ["generate", "Banner showed !"], "the console shows more than the start-up lines");
}
