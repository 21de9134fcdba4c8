// Takes the README's phone-sized screenshots of the built site, one per language:
//   node web/tools/screenshots.mjs SITE_DIR OUT_DIR   (after npm ci in tests/web)
// English on the character card in the blue theme, French on the magic item card in the red.
import { join } from "node:path";
import { launch, phone } from "../../tests/web/browser.mjs";
import { serve, stop } from "./serve.mjs";

const [site, out] = process.argv.slice(2);
const { server, url } = await serve(site);
const chromium = await launch();
try {
  for (const [language, taps] of [
    ["en", ["#blueTheme"]],
    ["fr", ["#redTheme", "#magicalTab", "#flagButton"]],
  ]) {
    const context = await chromium.browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ ...phone, deviceScaleFactor: 2 });
    await page.goto(url);
    await page.waitForFunction(() => document.getElementById("NPCname").textContent !== "");
    for (const selector of taps) await page.tap(selector);
    // Every glow and turn played to its end, as a person sees the screen a moment later.
    await page.evaluate(() => document.getAnimations().forEach((animation) => animation.finish()));
    await page.screenshot({ path: join(out, `web-${language}.png`) });
    await context.close();
  }
} finally {
  await chromium.close();
  await stop(server);
}
