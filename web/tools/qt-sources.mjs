// Reads what the web page shares with the Qt app: the captions of its translation files and the
// colours of its theme.json. Both are the one source; the page retypes neither.
import { readFileSync } from "node:fs";

const entities = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'" };

function decode(text) {
  return text.replace(/&(#x[0-9a-f]+|#[0-9]+|[a-z]+);/gi, (whole, name) => {
    if (name[0] === "#") {
      const code = name[1] === "x" || name[1] === "X" ? parseInt(name.slice(2), 16) : Number(name.slice(1));
      return String.fromCodePoint(code);
    }
    if (!(name in entities)) throw new Error(`unknown entity ${whole}`);
    return entities[name];
  });
}

// Source text → translation of one Qt Linguist file. As Qt does, an unfinished or empty
// translation shows the source text and a vanished or obsolete one is not there at all.
function readTranslations(path) {
  const xml = readFileSync(path, "utf8");
  const translations = new Map();
  for (const [, body] of xml.matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
    const source = body.match(/<source>([\s\S]*?)<\/source>/);
    const translation = body.match(/<translation(?:\s+type="([a-z]+)")?\s*(?:\/>|>([\s\S]*?)<\/translation>)/);
    if (!source || !translation) throw new Error(`${path}: a message lacks its source or translation`);
    const [, type, text = ""] = translation;
    if (type === "vanished" || type === "obsolete") continue;
    const key = decode(source[1]);
    const shown = type === "unfinished" || text === "" ? key : decode(text);
    if (translations.has(key) && translations.get(key) !== shown) {
      throw new Error(`${path}: "${key}" is translated both "${translations.get(key)}" and "${shown}"`);
    }
    translations.set(key, shown);
  }
  return translations;
}

// Source text → { en, fr } for every caption of either file.
export function readCaptions(englishPath, frenchPath) {
  const english = readTranslations(englishPath);
  const french = readTranslations(frenchPath);
  const captions = new Map();
  for (const source of new Set([...english.keys(), ...french.keys()])) {
    captions.set(source, { en: english.get(source) ?? source, fr: french.get(source) ?? source });
  }
  return captions;
}

// The file writes colours as QML does, an alpha channel first (#aarrggbb); CSS and the web host
// write it last (#rrggbbaa).
function cssColor(path, qml) {
  if (typeof qml !== "string" || !/^#[0-9a-f]{6}([0-9a-f]{2})?$/i.test(qml)) {
    throw new Error(`${path}: ${JSON.stringify(qml)} is no #rrggbb or #aarrggbb colour`);
  }
  return (qml.length === 9 ? `#${qml.slice(3)}${qml.slice(1, 3)}` : qml).toLowerCase();
}

// The named colours of theme.json, and its two theme lists (red, blue, green), as CSS writes
// colours.
export function readTheme(path) {
  const theme = JSON.parse(readFileSync(path, "utf8"));
  const colors = Object.fromEntries(Object.entries(theme.colors ?? {}).map(([name, value]) => [name, cssColor(path, value)]));
  const list = (name) => {
    if (!Array.isArray(theme[name])) throw new Error(`${path} has no ${name}`);
    return theme[name].map((value) => cssColor(path, value));
  };
  return { colors, mainColors: list("mainColors"), glowColors: list("glowColors") };
}
