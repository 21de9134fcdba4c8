// Writes the web host's caption table from the Qt app's translation files:
//   node captions-cpp.mjs ENGLISH.ts FRENCH.ts OUT.cpp
import { writeFileSync } from "node:fs";
import { readCaptions } from "./qt-sources.mjs";

const [englishPath, frenchPath, outPath] = process.argv.slice(2);
// A JSON string is a valid C++ narrow literal for these texts: quotes and backslashes escaped,
// everything else UTF-8 as it stands.
const literal = (text) => JSON.stringify(text);
const rows = [...readCaptions(englishPath, frenchPath)].map(
  ([source, { en, fr }]) => `    Translation{${literal(source)}, ${literal(en)}, ${literal(fr)}},`,
);
writeFileSync(
  outPath,
  `// Generated at build time from the Qt app's translation files; edit those instead.
#include <array>

#include "Captions.h"

namespace muse::web {
namespace {

constexpr std::array kCaptions{
${rows.join("\n")}
};

}  // namespace

std::span<const Translation> Captions() { return kCaptions; }

}  // namespace muse::web
`,
);
