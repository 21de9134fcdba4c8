// The three themes: each recolours the themed pictures with its main colour and the glow
// pictures with its glow colour, read back from the pixels of screenshots.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { assertCleanLog, openApp, phone, servedApp, startColours, tap, theme } from "./app.mjs";
import { checkScreen } from "./invariants.mjs";
import { decodePng } from "./png.mjs";

const rgb = (color) => [1, 3, 5].map((at) => parseInt(color.slice(at, at + 2), 16));

// Where each picture is read: a point of the picture alone, in CSS pixels.
const pictures = [
  { id: "background", colour: "main", point: (box) => ({ x: box.x + box.width / 2, y: box.y + box.height / 2 }) },
  // The frame's outer white line, 3 px in from its left edge.
  { id: "resultFrame", colour: "main", point: (box) => ({ x: box.x + 3, y: box.y + box.height / 2 }) },
  { id: "resultGlow", colour: "glow", point: (box) => ({ x: box.x + box.width / 2, y: box.y + box.height / 2 }) },
  { id: "generateGlow", colour: "glow", point: (box) => ({ x: box.x + box.width / 2, y: box.y + box.height / 2 }) },
];

// The colour of `picture` at its point, drawn alone over black: every animation at its end and
// everything else hidden, so that the pixel is the picture's own times its tint.
async function pixelOf(page, picture) {
  const box = await page.$eval(`#${picture.id}`, (element) => {
    for (const animation of document.getAnimations()) animation.finish();
    const { x, y, width, height } = element.getBoundingClientRect();
    return { x, y, width, height };
  });
  // A sheet of the document's own, made through the CSS object model: the page's policy lets no
  // style element in.
  const alone = `html { background: #000 !important; }
      body { background: none !important; }
      body * { visibility: hidden !important; }
      #${picture.id}, #${picture.id} * { visibility: visible !important; }`;
  await page.evaluate((rules) => {
    const sheet = new CSSStyleSheet();
    sheet.replaceSync(rules);
    document.adoptedStyleSheets = [sheet];
  }, alone);
  const png = decodePng(await page.screenshot({ type: "png" }));
  await page.evaluate(() => (document.adoptedStyleSheets = []));
  const { x, y } = picture.point(box);
  return png.pixel(Math.round(x * phone.deviceScaleFactor), Math.round(y * phone.deviceScaleFactor)).slice(0, 3);
}

describe("themes", () => {
  const app = servedApp();

  it("each theme recolours the themed and the glow pictures, pixel by pixel", async () => {
    const { page, log } = await openApp(app.browser, app.url);
    const untinted = {};
    for (const picture of pictures) untinted[picture.id] = await pixelOf(page, picture);

    for (const [index, name] of ["red", "blue", "green"].entries()) {
      await tap(page, `#${name}Theme`);
      const colours = { main: theme.mainColors[index], glow: theme.glowColors[index] };
      assert.deepEqual(await checkScreen(page, { ...colours, language: "en", category: "NPC" }), []);
      for (const picture of pictures) {
        // The same picture times another tint: each channel scales by the tints' ratio.
        const from = rgb(startColours[picture.colour]);
        const to = rgb(colours[picture.colour]);
        const expected = untinted[picture.id].map((value, channel) => (value * to[channel]) / from[channel]);
        const actual = await pixelOf(page, picture);
        const near = actual.every((value, channel) => Math.abs(value - expected[channel]) <= 3 + expected[channel] * 0.03);
        assert.ok(near, `${name}: ${picture.id} is [${actual}], not about [${expected.map(Math.round)}] (untinted [${untinted[picture.id]}])`);
        assert.ok(Math.max(...actual) > 20, `${name}: ${picture.id} is too dark to tell: [${actual}]`);
      }
    }
    assertCleanLog(log);
  });

  it("the same theme twice gives the same colours as once", async () => {
    const { page, log } = await openApp(app.browser, app.url);
    const pixels = async () => {
      const read = [];
      for (const picture of pictures) read.push(await pixelOf(page, picture));
      return read;
    };
    await tap(page, "#blueTheme");
    const once = await pixels();
    await tap(page, "#blueTheme");
    assert.deepEqual(await pixels(), once);
    assertCleanLog(log);
  });
});
