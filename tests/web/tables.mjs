// The core's built-in tables, read from their sources: the oracle of what a label may show.
import { readFileSync } from "node:fs";

const tablesDir = new URL("../../src/content/tables/", import.meta.url);
const literal = /"((?:[^"\\]|\\.)*)"/g;

function rows(file) {
  const source = readFileSync(new URL(file, tablesDir), "utf8");
  const pairs = [...source.matchAll(/\{\s*("(?:[^"\\]|\\.)*")\s*,\s*("(?:[^"\\]|\\.)*")\s*\}/g)];
  if (pairs.length === 0) throw new Error(`no rows in ${file}`);
  const [fr, en] = [1, 2].map((at) => pairs.map((pair) => JSON.parse(pair[at])));
  return { fr, en };
}

function syllables() {
  const source = readFileSync(new URL("NameRows.cpp", tablesDir), "utf8");
  const body = source.slice(source.indexOf("kNameParts[] = {"));
  return [...body.slice(0, body.indexOf("};")).matchAll(literal)].map(([text]) => JSON.parse(text));
}

// Each list by language, as plain data that a page can be handed.
export function readTables() {
  return {
    syllables: syllables(),
    alignment: rows("AlignmentRows.cpp"),
    goal: rows("GoalRows.cpp"),
    how: rows("HowRows.cpp"),
    particularity: rows("ParticularityRows.cpp"),
    objectType: rows("ObjectTypeRows.cpp"),
    objectEnd: rows("ObjectEndRows.cpp"),
    place: rows("PlaceRows.cpp"),
  };
}
