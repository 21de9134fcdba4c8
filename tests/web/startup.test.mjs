// Start-up: every label filled in English on the character card, the two start-up lines and
// nothing else on the console, under a strict content security policy, a fresh draw on every
// visit, and a start from a host that types the module wrongly.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { describe, it } from "node:test";
import { assertCleanLog, assertFilled, labels, openApp, phone, servedApp, site, startColours } from "./app.mjs";
import { checkScreen, rememberScreen } from "./invariants.mjs";

describe("start-up", () => {
  const app = servedApp();

  it("fills every label in English on the character card, in the colours the screen starts with", async () => {
    const { page, log } = await openApp(app.browser, app.url);
    const { texts } = await rememberScreen(page);
    assertFilled(texts);
    const expect = { language: "en", category: "NPC", ...startColours };
    assert.deepEqual(await checkScreen(page, expect), []);
    assertCleanLog(log);
  });

  it("starts as well when the host serves the module under another type than application/wasm", async () => {
    const module = readFileSync(`${site}muse.wasm`);
    const { page, log } = await openApp(app.browser, app.url, phone, async (page) => {
      await page.setRequestInterception(true);
      page.on("request", (request) => {
        if (new URL(request.url()).pathname.endsWith("/muse.wasm")) {
          request.respond({ status: 200, contentType: "application/octet-stream", body: module });
        } else {
          request.continue();
        }
      });
    });
    const { texts } = await rememberScreen(page);
    assertFilled(texts);
    assertCleanLog(log);
  });

  it("runs under a content security policy that refuses inline script and style and other origins", async () => {
    const { page, log } = await openApp(app.browser, app.url);
    // The start itself is refused nothing: each refusal would be an error on the console.
    assertCleanLog(log);
    const tried = await page.evaluate(async () => {
      const refused = [];
      document.addEventListener("securitypolicyviolation", (event) => refused.push(event.effectiveDirective));
      const script = document.createElement("script");
      script.textContent = "window.museInline = true;";
      document.head.append(script);
      const style = document.createElement("style");
      style.textContent = "body { color: red; }";
      document.head.append(style);
      const fetched = await fetch("http://example.invalid/").then(() => true, () => false);
      const deadline = performance.now() + 5000;
      while (refused.length < 3 && performance.now() < deadline) await new Promise((resolve) => setTimeout(resolve, 20));
      return { refused: refused.sort(), ran: window.museInline === true || fetched };
    });
    assert.deepEqual(tried, { refused: ["connect-src", "script-src-elem", "style-src-elem"], ran: false });
  });

  it("draws a fresh character on every visit", async () => {
    const draws = [];
    for (let visit = 0; visit < 3; visit++) {
      const { page, context } = await openApp(app.browser, app.url);
      const { texts } = await rememberScreen(page);
      draws.push(labels.map((label) => texts[label]).join(" | "));
      await context.close();
    }
    assert.equal(new Set(draws).size, draws.length, `the same draw twice:\n${draws.join("\n")}`);
  });
});
