// Starts the system's Chromium, headless and cut off from everything but this machine, for the
// end-to-end tests and the benchmarks.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";

// A phone held upright: the viewport of a common six-inch phone, touch, three pixels a point.
export const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// `extraArguments` add to the fixed ones. The profile is fresh, and `close` removes it once the
// browser has ended.
export async function launch(extraArguments = []) {
  const profile = mkdtempSync(join(tmpdir(), "muse-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    userDataDir: profile,
    args: [
      "--headless",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      // The sandbox needs a user of its own; root has none.
      ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []),
      ...extraArguments,
    ],
  });
  const close = async () => {
    await browser.close();
    rmSync(profile, { recursive: true, force: true, maxRetries: 5, retryDelay: 100 });
  };
  return { browser, close };
}
