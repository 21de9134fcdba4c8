// The web app's figures in headless Chromium:  node bench.mjs BUILD_DIR RESULTS_DIR
// BUILD_DIR is the build of preset web-bench (its site/ and its counted/ module); RESULTS_DIR
// receives web.json (every measurement) and web.rows.json (the rows of the bench table).
import { cpSync, existsSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { launch, phone } from "../../tests/web/browser.mjs";
import { integrity } from "../../web/tools/integrity.mjs";
import { serve, stop } from "../../web/tools/serve.mjs";

const [build, results] = process.argv.slice(2);
const LOADS = 21;
const TAPS = Number(process.env.TAPS ?? 1000);
const FRAME_MS = 1000 / 60;
const site = join(build, "site");

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, share) => [...values].sort((a, b) => a - b)[Math.ceil(values.length * share) - 1];
const ms = (value) => `${value.toFixed(value < 10 ? 2 : 1)} ms`;
const kb = (bytes) => `${(bytes / 1000).toFixed(1)} KB`;
const times = (ratio) => `${ratio.toFixed(2)}×`;

// The floor: the same page with a character written into it and shown, its failure screen
// hidden as a start hides it, the banner as the phone's start-up leaves it, the two glows that
// the core's first result starts playing, and no script at all.
function writeFloor(directory) {
  rmSync(directory, { recursive: true, force: true });
  cpSync(site, directory, { recursive: true });
  const texts = {
    NPCname: "Malo",
    alignment: "Good",
    goal: "To avenge",
    how: "Criminal connections",
    particularity: "Strange hat",
    magical: "The Ring of Fate",
    place: "A soundless forest",
  };
  let html = readFileSync(join(site, "index.html"), "utf8")
    .replace(/(<div id="app"[^>]*?) hidden>/, "$1>")
    .replace('<section id="loadFailure"', '<section id="loadFailure" hidden')
    .replace(/<script\b[^>]*>[\s\S]*?<\/script>\n?/g, "")
    .replace(/<link rel="(?:module)?preload"[^>]*>\n?/g, "")
    .replace(/(<div id="NPCPanel"[^>]*?) hidden>/, "$1>")
    .replace(/(<span id="english_flag"[^>]*?) hidden>/, "$1>")
    .replace(/(<button id="npcTab"[^>]*aria-selected=)"false"/, '$1"true"')
    .replace(/<aside id="BannerSlot"([^>]*) hidden>/, '<aside id="BannerSlot"$1 data-creative="loaded">')
    .replace(/(<svg id="(?:resultGlow|generateGlow)")/g, '$1 data-playing="glow"');
  for (const [id, text] of Object.entries(texts)) {
    html = html.replace(new RegExp(`(<[a-z]+ id="${id}" data-label>)(</)`), `$1${text}$2`);
  }
  if (/<script|<div id="app"[^>]*hidden|<section id="loadFailure" class/.test(html) || html.includes('id="NPCname" data-label></') || html.split('data-playing="glow"').length !== 3) {
    throw new Error("the floor page still has a script, a hidden app, its failure screen, an empty name or glows at rest");
  }
  writeFileSync(join(directory, "index.html"), html);
  // The banner's height as the core sets it, in the style sheet: the page's policy refuses a
  // style attribute written in the page.
  writeFileSync(join(directory, "style.css"), `${readFileSync(join(site, "style.css"), "utf8")}\n#BannerSlot { height: 58px; }\n`);
  rmSync(join(directory, "sw.js"));
}

// The counted module in a copy of the site, and the module handed to the harness.
function writeCounted(directory) {
  rmSync(directory, { recursive: true, force: true });
  cpSync(site, directory, { recursive: true });
  for (const file of ["muse.js", "muse.wasm"]) cpSync(join(build, "counted", file), join(directory, file));
  // The page fetches only the module the build made: here, the counted one.
  const start = readFileSync(join(site, "start.js"), "utf8");
  const built = integrity(join(site, "muse.wasm"));
  if (!start.includes(built)) throw new Error("start.js names no module integrity to replace");
  writeFileSync(join(directory, "start.js"), start.replace(built, integrity(join(directory, "muse.wasm"))));
  writeFileSync(join(directory, "main.js"), `${readFileSync(join(site, "main.js"), "utf8")}\nwindow.museModule = muse;\n`);
}

async function freshPage(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(phone);
  return { context, page };
}

// Every response body of a first visit, until the worker has cached the app and the network is quiet.
async function firstVisit(browser) {
  const sent = [];
  const { server, url } = await serve(site, 0, (path, bytes) => sent.push({ path, bytes }));
  const { context, page } = await freshPage(browser);
  await page.goto(url, { waitUntil: "networkidle0" });
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
  await page.waitForNetworkIdle({ idleTime: 500 });
  await context.close();
  await stop(server);
  const total = sent.reduce((sum, file) => sum + file.bytes, 0);
  const wasm = sent.filter((file) => file.path.endsWith(".wasm")).reduce((sum, file) => sum + file.bytes, 0);
  return { total, wasm, responses: sent };
}

// Navigation start to the frame that first shows the character, by Element Timing, in a fresh
// context each time: no cache, no worker.
async function firstFrame(browser, url) {
  const { context, page } = await freshPage(browser);
  await page.evaluateOnNewDocument(() => {
    window.museCharacterShown = new Promise((resolve) => {
      new PerformanceObserver((list) => {
        const entry = list.getEntries().find((candidate) => candidate.identifier === "character");
        if (entry) resolve(entry.renderTime || entry.loadTime);
      }).observe({ type: "element", buffered: true });
    });
  });
  await page.goto(url);
  const shown = await page.evaluate(() => window.museCharacterShown);
  await context.close();
  return shown;
}

// Taps like a finger at `point` and waits until the page resolves window.museTapped: the
// harness's click listener decides when.
async function tapOnce(page, point) {
  await page.evaluate(() => {
    window.museTapped = new Promise((resolve) => {
      window.museTapResolve = resolve;
    });
  });
  await page.touchscreen.tap(point.x, point.y);
  await page.evaluate(() => window.museTapped);
}

async function centreOf(page, selector) {
  const box = await (await page.$(selector)).boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// The page's own work for each tap, on its main thread: the click's handling, the core's
// operation included (from a listener on the document that hears the click first, to one on
// the window that hears it last), plus the next frame's rendering, from its animation frame
// callback to a message posted there, which runs once the frame is drawn. The click's wait for
// its frame and the frame's wait for the display are the browser's scheduling, kept apart in
// `waits`: the time from the click's creation to its handling and from there to the frame.
async function tapTimes(page, selectors, count) {
  await page.evaluate(() => {
    window.museTaps = { work: [], waits: [] };
    if (window.museTimingTaps) return;
    window.museTimingTaps = true;
    let start;
    let created;
    document.addEventListener("click", (event) => {
      created = event.timeStamp;
      start = performance.now();
    }, true);
    window.addEventListener("click", () => {
      const handled = performance.now();
      requestAnimationFrame(() => {
        const frame = performance.now();
        const channel = new MessageChannel();
        channel.port1.onmessage = () => {
          window.museTaps.work.push(handled - start + (performance.now() - frame));
          window.museTaps.waits.push(start - created + (frame - handled));
          window.museTapResolve();
        };
        channel.port2.postMessage(null);
      });
    });
  });
  const points = [];
  for (const selector of selectors) points.push(await centreOf(page, selector));
  for (let tap = 0; tap < count; tap++) await tapOnce(page, points[tap % points.length]);
  return page.evaluate(() => window.museTaps);
}

// Heap allocations of the counted module per tap, once every kept buffer has grown.
async function allocationsPerTap(page, selector, count) {
  const point = await centreOf(page, selector);
  for (let warm = 0; warm < 20; warm++) await tapOnce(page, point);
  const before = await page.evaluate(() => window.museModule.heapAllocations());
  for (let step = 0; step < count; step++) await tapOnce(page, point);
  const after = await page.evaluate(() => window.museModule.heapAllocations());
  return (after - before) / count;
}

const floorSite = join(results, "web-floor");
const countedSite = join(results, "web-counted");
writeFloor(floorSite);
writeCounted(countedSite);

// Start-up draws its frames as soon as they are asked for, the floor's and the app's alike,
// so that neither first frame waits for a 60 Hz tick; the taps run at the display's pace.
const uncapped = await launch(["--disable-frame-rate-limit", "--disable-gpu-vsync"]);
const chromium = await launch();
const figures = { loads: LOADS, taps: TAPS };
try {
  figures.firstVisit = await firstVisit(chromium.browser);

  const app = await serve(site);
  const floor = await serve(floorSite);
  figures.startup = { app: [], floor: [] };
  for (let load = 0; load < LOADS; load++) {
    figures.startup.floor.push(await firstFrame(uncapped.browser, floor.url));
    figures.startup.app.push(await firstFrame(uncapped.browser, app.url));
  }
  await stop(floor.server);

  const { context, page } = await freshPage(chromium.browser);
  await page.goto(app.url);
  await page.waitForFunction(() => document.getElementById("alignment").textContent !== "");
  figures.tapToFrame = {
    generate: await tapTimes(page, ["#generateButton"], TAPS),
    flag: await tapTimes(page, ["#flagButton"], TAPS),
    themes: await tapTimes(page, ["#redTheme", "#blueTheme", "#greenTheme"], TAPS),
  };
  await context.close();
  await stop(app.server);

  const counted = await serve(countedSite);
  const { context: countedContext, page: countedPage } = await freshPage(chromium.browser);
  await countedPage.evaluateOnNewDocument(() => {
    window.addEventListener("click", () => window.museTapResolve?.());
  });
  await countedPage.goto(counted.url);
  await countedPage.waitForFunction(() => window.museModule !== undefined);
  figures.allocations = {};
  for (const [name, tab] of [["generate_npc", "#npcTab"], ["generate_magical", "#magicalTab"], ["generate_place", "#placeTab"]]) {
    await countedPage.click(tab);
    figures.allocations[name] = await allocationsPerTap(countedPage, "#generateButton", 100);
  }
  figures.allocations.flag = await allocationsPerTap(countedPage, "#flagButton", 100);
  figures.allocations.theme = await allocationsPerTap(countedPage, "#redTheme", 100);
  await countedContext.close();
  await stop(counted.server);
} finally {
  await uncapped.close();
  await chromium.close();
}
writeFileSync(join(results, "web.json"), JSON.stringify(figures, null, 2));

// The native core's allocations in the same run, where its stage has left them.
const nativeCore = join(results, "core.json");
const native = {};
if (existsSync(nativeCore)) {
  const core = JSON.parse(readFileSync(nativeCore, "utf8").replace(/\bNaN\b/g, "null"));
  for (const entry of core.benchmarks ?? []) {
    if (entry.aggregate_name === "median") native[entry.run_name] = entry.allocations;
  }
}

const { total, wasm } = figures.firstVisit;
const appStart = median(figures.startup.app);
const floorStart = median(figures.startup.floor);
const rows = [
  [
    "Web: bytes on the first visit, every response body (gzip), the worker's caching included",
    kb(total),
    `of which muse.wasm: ${kb(wasm)}`,
    "",
    "≤ 150 KB all told, .wasm ≤ 50 KB",
    total <= 150_000 && wasm <= 50_000 ? "yes" : "no",
  ],
  [
    `Web: navigation to the first frame with the character, headless Chromium, median of ${LOADS} cold loads`,
    ms(appStart),
    `the same page, texts written in, no script: ${ms(floorStart)}`,
    times(appStart / floorStart),
    "≤ 1.25× the static page",
    appStart / floorStart <= 1.25 ? "yes" : `no, ${((appStart / floorStart / 1.25 - 1) * 100).toFixed(0)} % over`,
  ],
];
const tapCaptions = { generate: "generate", flag: "flag", themes: "theme controls" };
for (const [kind, { work: values }] of Object.entries(figures.tapToFrame)) {
  const p99 = percentile(values, 0.99);
  rows.push([
    `Web: tap to the next frame, the page's work (handling and the frame's rendering): ${tapCaptions[kind]}, median / 99th percentile of ${values.length}`,
    `${ms(median(values))} / ${ms(p99)}`,
    `half a 60 Hz frame: ${ms(FRAME_MS / 2)}`,
    `${times(p99 / (FRAME_MS / 2))} (99th)`,
    "99th under half a frame",
    p99 < FRAME_MS / 2 ? "yes" : "no",
  ]);
}
// Each tap, and the native core's operation it runs, where the native bench has one.
const allocationCaptions = {
  generate_npc: ["Generate, character card", "generate_npc"],
  generate_magical: ["Generate, magic item card", "generate_magical"],
  generate_place: ["Generate, place card", "generate_place"],
  flag: ["flag", "switch_language"],
  theme: ["theme control"],
};
for (const [name, perTap] of Object.entries(figures.allocations)) {
  const [caption, nativeName] = allocationCaptions[name];
  const nativeFigure = native[nativeName];
  rows.push([
    `Web: heap allocations per tap in the WebAssembly build: ${caption}`,
    `${perTap}`,
    nativeFigure === undefined ? "" : `native core, same operation: ${nativeFigure}`,
    "",
    "0 after start-up",
    perTap === 0 ? "yes" : "no",
  ]);
}
writeFileSync(join(results, "web.rows.json"), JSON.stringify(rows));
console.log(rows.map((row) => `| ${row.join(" | ")} |`).join("\n"));
