// Prints every benchmark figure of one run as one markdown table:  node table.mjs RESULTS_DIR
// Reads core.json (the core benchmark), instructions.json (callgrind), peer.json (the peer) and
// any *.rows.json, whose rows [figure, muse, comparison, ratio, target, met] are printed as given.
import { existsSync, readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";

const dir = process.argv[2];
const read = (name) => {
  const path = join(dir, name);
  // Google Benchmark writes NaN for the spread of counters that are always 0.
  return existsSync(path)
    ? JSON.parse(readFileSync(path, "utf8").replace(/\bNaN\b/g, "null"))
    : null;
};

const FRAME_NS = 1e9 / 60;
const captions = {
  floor: "floor: one draw and one label write",
  generate_all: "`GenerateAll`",
  generate_npc: "`Generate`, character panel",
  generate_magical: "`Generate`, magic item panel",
  generate_place: "`Generate`, place panel",
  actualize_text: "`ActualizeText`",
  switch_language: "`SwitchLanguage`",
  startup_fill: "start-up fill (store `OnStart`)",
  redraw_name: "redraw one field: the name",
  redraw_goal: "redraw one field: the goal",
  redraw_magical: "redraw one field: the magic item",
  walk: "`Back` or `Forward`, one step of the character card",
  copy: "copy the character card",
  lock_generate: "`Generate`, character panel, goal and how locked",
  keep: "keep a result on a full list of 500, written for storage",
  write_kept: "write the full list of 500 kept results",
  encode_link: "encode the character's link",
  decode_link: "decode a character's link",
};
const noAllocationTarget = new Set(["floor", "startup_fill"]);

const time = (ns) =>
  ns < 1e3 ? `${ns.toFixed(1)} ns` : ns < 1e6 ? `${(ns / 1e3).toFixed(1)} µs` : `${(ns / 1e6).toFixed(2)} ms`;
const count = (n) => Math.round(n).toLocaleString("en-US");
const times = (ratio) => `${ratio < 10 ? ratio.toFixed(2) : ratio.toFixed(0)}×`;

// Google Benchmark's median aggregate of each operation.
function coreMedians(core) {
  const medians = {};
  for (const entry of core?.benchmarks ?? []) {
    if (entry.aggregate_name === "median") medians[entry.run_name] = entry;
  }
  return medians;
}

function coreRows(medians, runs) {
  const rows = [];
  const floor = medians.floor?.real_time;
  for (const [name, entry] of Object.entries(medians)) {
    if (name === "floor") continue;
    const share = entry.real_time / FRAME_NS;
    rows.push([
      `Core time: ${captions[name]}, median of ${runs}`,
      time(entry.real_time),
      `floor ${time(floor)}`,
      times(entry.real_time / floor),
      "well under a 16.7 ms frame",
      share < 0.01 ? `yes, ${(share * 100).toPrecision(2)} % of a frame` : "no",
    ]);
  }
  for (const [name, entry] of Object.entries(medians)) {
    if (name === "floor") continue;
    const measured = entry.allocations;
    const fixed = noAllocationTarget.has(name);
    rows.push([
      `Heap allocations per op: ${captions[name]}`,
      count(measured),
      fixed ? "none: start-up builds the tables" : "target 0",
      "",
      fixed ? "" : "0 after start-up",
      fixed ? "" : measured === 0 ? "yes" : "no",
    ]);
  }
  return rows;
}

function instructionRows(instructions) {
  if (!instructions) return [];
  const { runs, per_operation: perOp } = instructions;
  return Object.entries(perOp)
    .filter(([name]) => name !== "floor")
    .map(([name, value]) => [
      `Instructions per op (callgrind, median of ${runs}): ${captions[name]}`,
      count(value),
      `floor ${count(perOp.floor)}`,
      times(value / perOp.floor),
      "",
      "",
    ]);
}

const peerPairs = [
  ["a character", "npc", "npc", "`NPCs.generate()`", "generate_npc"],
  ["a magic item", "magic_item", "magic_item", "`MagicItems.generate()`", "generate_magical"],
  ["a place", "place", "settlement", "`Settlements.generate()`", "generate_place"],
];
const bytes = (n) => (n < 1000 ? `${Math.round(n)} B` : `${(n / 1000).toFixed(1)} KB`);

// The same work in JavaScript compares with the core; the library makes far bigger records, so
// its rows say what each side makes and give no ratio.
function peerRows(peer, medians) {
  if (!peer) return [];
  const sameWork = [];
  const library = [];
  for (const [what, matchedName, libraryName, call, coreName] of peerPairs) {
    const ours = medians[coreName].real_time;
    const matched = peer.matched[matchedName];
    const theirs = peer.library[libraryName];
    sameWork.push([
      `Same work in JavaScript: ${what}, median of ${matched.runs}`,
      time(ours),
      `\`Generate\` written plainly in JavaScript, the same picks from the same tables (Node.js): ${time(matched.median_ns)}`,
      `${times(matched.median_ns / ours)} (JavaScript / core)`,
      "",
      "",
    ]);
    library.push([
      `Library peer, not the same work: ${what}, median of ${theirs.runs}`,
      `${time(ours)}, texts of ${bytes(matched.mean_bytes)}`,
      `fantasy-content-generator ${call} (Node.js), records of ${bytes(theirs.mean_bytes)} of JSON on average: ${time(theirs.median_ns)}`,
      "",
      "",
      "",
    ]);
  }
  return [...sameWork, ...library];
}

const core = read("core.json");
const medians = coreMedians(core);
const runs = core?.context?.repetitions ?? core?.benchmarks?.[0]?.repetitions ?? "?";
const extra = readdirSync(dir)
  .filter((name) => name.endsWith(".rows.json"))
  .sort()
  .flatMap((name) => read(name));
const rows = [
  ...extra,
  ...coreRows(medians, runs),
  ...instructionRows(read("instructions.json")),
  ...peerRows(read("peer.json"), medians),
];

console.log("| Figure | Muse | Comparison, same run | Ratio | Target | Met |");
console.log("|---|---|---|---|---|---|");
for (const row of rows) console.log(`| ${row.join(" | ")} |`);
