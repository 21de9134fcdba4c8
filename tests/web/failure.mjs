// What the failure screen shows, read from the page as a person meets it: on screen, and as the
// alert a screen reader hears.
import assert from "node:assert/strict";

// Polls `condition` (an async function) until it gives a truthy value or `seconds` have passed.
export async function waitFor(condition, seconds, what) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const value = await condition();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`${what}: not after ${seconds} s`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// The failure screen as shown now: whether it is, the reasons whose sentences show, each with
// its English and French lines, whether the address hint shows, the Retry link, and whether the
// app shows. Read through the DevTools protocol, so that it works with the page's scripts off.
export function readFailure(page) {
  return page.evaluate(() => {
    const seen = (element) => element.checkVisibility({ visibilityProperty: true });
    const screen = document.getElementById("loadFailure");
    const lines = (block) => [...block.querySelectorAll("p")].filter(seen).map((line) => [line.lang || document.documentElement.lang, line.textContent]);
    // With scripts off, a noscript's content is elements; with them on, text that shows nothing.
    const blocks = [...screen.querySelectorAll("[data-reason]")].filter(seen);
    const retry = screen.querySelector("a.retry");
    return {
      shown: seen(screen),
      role: screen.getAttribute("role"),
      reasons: blocks.map((block) => ({ reason: block.dataset.reason, lines: lines(block) })),
      addressHint: seen(screen.querySelector(".address-hint")),
      retry: retry && seen(retry) ? { text: retry.textContent, href: retry.href } : null,
      appShown: document.getElementById("app").checkVisibility(),
    };
  });
}

// Waits for the failure screen, then checks that it shows the one sentence of `reason` in
// English and in French, the address hint when `addressHint`, and a Retry that opens the page
// again, and that nothing of the app shows.
export async function assertFailure(page, reason, { addressHint = false, seconds = 10 } = {}) {
  const failure = await waitFor(async () => {
    const read = await readFailure(page);
    return read.shown && read;
  }, seconds, "the failure screen");
  assert.equal(failure.role, "alert");
  assert.deepEqual(failure.reasons.map((shown) => shown.reason), [reason], "the sentences shown");
  const [{ lines }] = failure.reasons;
  assert.deepEqual(lines.map(([language]) => language), ["en", "fr"], `the languages of "${reason}"`);
  for (const [, text] of lines) assert.match(text, /^Muse .+\.$/, "a sentence about Muse");
  assert.equal(failure.addressHint, addressHint, "the hint about the address's slash");
  assert.ok(failure.retry, "no Retry");
  assert.equal(failure.retry.text, "Retry · Réessayer");
  assert.equal(failure.retry.href, page.url());
  assert.equal(failure.appShown, false, "the app shows beside the failure");
  const alert = await page.accessibility.snapshot().then(function find(node) {
    return node.role === "alert" ? node : (node.children ?? []).map(find).find(Boolean);
  });
  assert.ok(alert, "a screen reader meets no alert");
}
