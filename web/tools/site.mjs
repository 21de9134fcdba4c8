// Assembles the static site from the page's templates, the Qt app's captions, colours and
// pictures, and the built module:
//   node site.mjs REPOSITORY MODULE_DIR SITE_DIR
// Every caption a data-caption names is written in, in English, so that the first frame needs
// no script; every {{name}} takes its value; a name either lacks stops the build.
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from "node:fs";
import { join, relative } from "node:path";
import { readCaptions, readTheme } from "./qt-sources.mjs";

const [repository, moduleDir, site] = process.argv.slice(2);
const page = join(repository, "web/page");
const images = join(repository, "app/images");
const captions = readCaptions(join(repository, "app/i18n/muse_en.ts"), join(repository, "app/i18n/muse_fr.ts"));
const theme = readTheme(join(repository, "app/qml/Theme.qml"));

const escape = (text) =>
  text.replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c]);

// The diagonal of a colour matrix that multiplies every channel, alpha included, by `color`.
function matrix(color) {
  const channels = color.length === 9 ? color.slice(1) : `${color.slice(1)}ff`;
  const [r, g, b, a] = [0, 2, 4, 6].map((at) => Number((parseInt(channels.slice(at, at + 2), 16) / 255).toFixed(4)));
  return `${r} 0 0 0 0 0 ${g} 0 0 0 0 0 ${b} 0 0 0 0 0 ${a} 0`;
}

const values = {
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
    return `${open}${escape(caption.en)}${close}`;
  });
}

const kebab = (name) => name.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`);
function themeBlock() {
  const lines = Object.entries(theme.colors).map(([name, value]) => `  --${kebab(name)}: ${value};`);
  ["red", "blue", "green"].forEach((name, index) => {
    lines.push(`  --main-${name}: ${theme.mainColors[index]};`, `  --glow-${name}: ${theme.glowColors[index]};`);
  });
  return `/* The Qt app's Theme.qml, written in at build time. */\n:root {\n${lines.join("\n")}\n}\n\n`;
}

rmSync(site, { recursive: true, force: true });
mkdirSync(join(site, "images"), { recursive: true });
mkdirSync(join(site, "icons"), { recursive: true });

writeFileSync(join(site, "index.html"), captioned(fill("index.html", readFileSync(join(page, "index.html"), "utf8"))));
writeFileSync(join(site, "style.css"), themeBlock() + readFileSync(join(page, "style.css"), "utf8"));
writeFileSync(join(site, "manifest.webmanifest"), fill("manifest.webmanifest", readFileSync(join(page, "manifest.webmanifest"), "utf8")));
copyFileSync(join(page, "main.js"), join(site, "main.js"));
for (const file of ["muse.js", "muse.wasm"]) copyFileSync(join(moduleDir, file), join(site, file));

for (const name of ["background", "frame", "glow", "character", "item", "place", "dice", "back", "forward", "copy", "english_flag", "french_flag"]) {
  copyFileSync(join(images, `${name}.svg`), join(site, "images", `${name}.svg`));
}
copyFileSync(join(images, "icon.svg"), join(site, "icons/icon.svg"));
// Rendered, then reduced to a palette: a third of the bytes, and no difference to be seen.
for (const size of [180, 192, 512]) {
  const icon = join(site, `icons/icon-${size}.png`);
  execFileSync("rsvg-convert", ["-w", size, "-h", size, "-o", icon, join(images, "icon.svg")]);
  execFileSync("pngquant", ["--quality", "70-95", "--speed", "1", "--strip", "--force", "--output", icon, icon]);
}

// The worker caches every file of the site, and a new version of any file makes a new cache.
function filesUnder(dir) {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [path];
  });
}
const files = filesUnder(site).sort();
const version = createHash("sha256");
for (const file of files) version.update(relative(site, file)).update(readFileSync(file));
const list = files.map((file) => relative(site, file)).map((file) => (file === "index.html" ? "./" : file));
values.version = version.digest("hex").slice(0, 16);
values.files = JSON.stringify(list);
writeFileSync(join(site, "sw.js"), fill("sw.js", readFileSync(join(page, "sw.js"), "utf8")));
