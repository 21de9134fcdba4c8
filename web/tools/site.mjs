// Assembles the static site from the page's templates, the Qt app's captions, colours and
// pictures, and the built module:
//   node site.mjs REPOSITORY MODULE_DIR SITE_DIR
// Every caption a data-caption names is written in, in English, so that the first frame needs
// no script; every {{name}} takes its value; a name either lacks stops the build.
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from "node:fs";
import { extname, join, relative } from "node:path";
import { integrity } from "./integrity.mjs";
import { readCaptions, readTheme } from "./qt-sources.mjs";
import { types } from "./types.mjs";

const [repository, moduleDir, site] = process.argv.slice(2);
const page = join(repository, "web/page");
const images = join(repository, "app/images");
const captions = readCaptions(join(repository, "app/i18n/muse_en.ts"), join(repository, "app/i18n/muse_fr.ts"));
const theme = readTheme(join(repository, "app/theme.json"));

const escape = (text) =>
  text.replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c]);

// The diagonal of a colour matrix that multiplies every channel, alpha included, by `color`.
function matrix(color) {
  const channels = color.length === 9 ? color.slice(1) : `${color.slice(1)}ff`;
  const [r, g, b, a] = [0, 2, 4, 6].map((at) => Number((parseInt(channels.slice(at, at + 2), 16) / 255).toFixed(4)));
  return `${r} 0 0 0 0 0 ${g} 0 0 0 0 0 ${b} 0 0 0 0 0 ${a} 0`;
}

// The pictures are written into the page, each drawn once as a symbol that every place showing
// it uses: a picture loaded as a file is a document of its own, which the browser builds on the
// main thread as it arrives, and the first frame either waited for those or came without them.
// A picture's white paint is its element's colour (white, an icon's the colour of its control's
// text), and its ids are made its own. (A gradient's stops keep theirs: they would take the
// colour of the place the symbol is written, not of the one showing it.)
function symbol(name) {
  const svg = readFileSync(join(images, `${name}.svg`), "utf8");
  const viewBox = svg.match(/<svg\b[^>]*\sviewBox="([^"]+)"/)?.[1];
  if (!viewBox) throw new Error(`app/images/${name}.svg has no viewBox`);
  const inner = svg
    .slice(svg.indexOf(">", svg.indexOf("<svg")) + 1, svg.lastIndexOf("</svg>"))
    .replace(/\bid="([^"]+)"/g, `id="picture-${name}-$1"`)
    .replace(/url\(#([^)]+)\)/g, `url(#picture-${name}-$1)`)
    .replace(/\b(fill|stroke)="#fff(?:fff)?"/gi, '$1="currentColor"')
    .replace(/\n\s*/g, "");
  return { viewBox, markup: `<symbol id="picture-${name}">${inner}</symbol>` };
}
const pictureNames = [...new Set([...readFileSync(join(page, "index.html"), "utf8").matchAll(/data-picture="(\w+)"/g)].map((m) => m[1]))];
const symbols = new Map(pictureNames.map((name) => [name, symbol(name)]));

function pictured(html) {
  return html.replace(/<svg\b([^>]*)\sdata-picture="(\w+)"([^>]*)><\/svg>/g, (_, before, name, after) =>
    `<svg${before} data-picture="${name}"${after} viewBox="${symbols.get(name).viewBox}" aria-hidden="true"><use href="#picture-${name}"/></svg>`);
}

// A picture drawn from SVG (a file named in `args`, or `input`), then reduced to a palette:
// a third of the bytes, and no difference to be seen.
function rasterise(png, args, input) {
  execFileSync("rsvg-convert", [...args, "-o", png], { input });
  execFileSync("pngquant", ["--quality", "70-95", "--speed", "1", "--strip", "--force", "--output", png, png]);
}

// The card's frame stretches between its corners as a border image, which only a picture file
// can be: drawn at three pixels a point, so that the slices' 28 points are 84 of its pixels, and
// written into the style sheet, so that it is there with the first frame. A raster image is
// decoded off the main thread.
const FRAME_SCALE = 3;
function frameImage() {
  const png = join(site, "frame.png");
  rasterise(png, ["-z", String(FRAME_SCALE), join(images, "frame.svg")]);
  const data = readFileSync(png).toString("base64");
  rmSync(png);
  return `url(data:image/png;base64,${data}) ${28 * FRAME_SCALE}`;
}

const jsonText = (text) => JSON.stringify(text).slice(1, -1);
const values = {
  // The home-screen shortcuts are named as the tabs they open, in English as every start is,
  // within the manifest's JSON strings.
  characterTab: jsonText(captions.get("Character").en),
  itemTab: jsonText(captions.get("Magic item").en),
  placeTab: jsonText(captions.get("Place").en),
  mainColors: theme.mainColors.join(" "),
  glowColors: theme.glowColors.join(" "),
  window: theme.colors.window,
  startMainMatrix: matrix(theme.colors.startMain),
  startGlowMatrix: matrix(theme.colors.startGlow),
};

function fill(name, text) {
  return text.replace(/\{\{(\w+)\}\}/g, (_, key) => {
    if (!(key in values)) throw new Error(`${name}: nothing to write for {{${key}}}`);
    return values[key];
  });
}

function captioned(html) {
  return html.replace(/(<(\w+)\b[^>]*\sdata-caption="([^"]*)"[^>]*>)([^<]*)(<\/\2>)/g, (_, open, tag, key, inner, close) => {
    if (inner.trim() !== "") throw new Error(`index.html: the <${tag}> of "${key}" should be empty`);
    const caption = captions.get(key);
    if (!caption) throw new Error(`index.html: "${key}" is in no translation file of app/i18n`);
    // A caption laid out for its every language names them all, one a line.
    const every = open.replace(/\sdata-every-language(?=[\s>])/, ` data-every-language="${escape(`${caption.en}\n${caption.fr}`)}"`);
    return `${every}${escape(caption.en)}${close}`;
  });
}

const kebab = (name) => name.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`);
function themeBlock() {
  const lines = Object.entries(theme.colors).map(([name, value]) => `  --${kebab(name)}: ${value};`);
  ["red", "blue", "green"].forEach((name, index) => {
    lines.push(`  --main-${name}: ${theme.mainColors[index]};`, `  --glow-${name}: ${theme.glowColors[index]};`);
  });
  return `/* The app's theme.json, written in at build time. */\n:root {\n${lines.join("\n")}\n}\n\n`;
}

rmSync(site, { recursive: true, force: true });
mkdirSync(join(site, "icons"), { recursive: true });

values.pictures = [...symbols.values()].map((picture) => picture.markup).join("\n");
values.frameImage = frameImage();
writeFileSync(join(site, "index.html"), pictured(captioned(fill("index.html", readFileSync(join(page, "index.html"), "utf8")))));
writeFileSync(join(site, "style.css"), themeBlock() + fill("style.css", readFileSync(join(page, "style.css"), "utf8")));
writeFileSync(join(site, "manifest.webmanifest"), fill("manifest.webmanifest", readFileSync(join(page, "manifest.webmanifest"), "utf8")));
// The scripts run nearly whole as the page starts: the hint on their first line has the browser
// compile every function as the file loads, rather than each on its first call, with the page
// waiting.
const compiledWhole = (text) => `//# allFunctionsCalledOnLoad\n${text}`;
writeFileSync(join(site, "main.js"), compiledWhole(readFileSync(join(page, "main.js"), "utf8")));
// The module's glue comes with its names spelt out: shortened, it is half the size, which the
// browser parses before the page can start.
const glue = execFileSync("esbuild", ["--minify", "--format=esm", "--target=es2020", join(moduleDir, "muse.js")], {
  encoding: "utf8",
});
writeFileSync(join(site, "muse.js"), compiledWhole(glue));
copyFileSync(join(moduleDir, "muse.wasm"), join(site, "muse.wasm"));
values.moduleIntegrity = integrity(join(site, "muse.wasm"));
writeFileSync(join(site, "start.js"), compiledWhole(fill("start.js", readFileSync(join(page, "start.js"), "utf8"))));

copyFileSync(join(images, "icon.svg"), join(site, "icons/icon.svg"));
for (const size of [180, 192, 512]) {
  rasterise(join(site, `icons/icon-${size}.png`), ["-w", size, "-h", size, join(images, "icon.svg")]);
}
// The home screen's own shape cuts a maskable icon out of the whole square: the same picture
// without its rounded corners, its die well inside the circle every shape keeps. At a launcher
// icon's size: its gradients make a larger one weigh on the first visit, whose worker keeps
// every file.
const squareIcon = readFileSync(join(images, "icon.svg"), "utf8").replace(/(<rect\b[^>]*?)\s+rx="[^"]*"/, "$1");
if (!/<rect\b(?![^>]*\srx=)/.test(squareIcon)) throw new Error("app/images/icon.svg has no rounded rect to square");
rasterise(join(site, "icons/icon-maskable-192.png"), ["-w", "192", "-h", "192"], squareIcon);

// The worker caches every file of the site, each checked against its size, integrity and type,
// and a new version of any file makes a new cache.
function filesUnder(dir) {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [path];
  });
}
const files = filesUnder(site).sort();
const version = createHash("sha256");
for (const file of files) version.update(relative(site, file)).update(readFileSync(file));
const list = {};
for (const file of files) {
  const name = relative(site, file);
  const type = types[extname(name)];
  if (!type) throw new Error(`${name}: no content type for its kind of file`);
  list[name === "index.html" ? "./" : name] = { size: statSync(file).size, integrity: integrity(file), type };
}
values.version = version.digest("hex").slice(0, 16);
values.files = JSON.stringify(list);
writeFileSync(join(site, "sw.js"), fill("sw.js", readFileSync(join(page, "sw.js"), "utf8")));
