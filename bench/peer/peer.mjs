// Times, in one Node.js process, the library peer's three generators and the core's own
// work written plainly in JavaScript, and prints as JSON the median nanoseconds per
// operation over repeated runs and the mean size of what each operation makes:
//   node peer.mjs TABLES_JSON [REPETITIONS] [MILLISECONDS]
import { readFileSync } from "node:fs";
import FCG from "fantasy-content-generator";
import { matchedGenerators } from "./matched.mjs";

const tables = JSON.parse(readFileSync(process.argv[2], "utf8"));
const repetitions = Number(process.argv[3] ?? 7);
const budgetMs = Number(process.argv[4] ?? 300);

const library = {
  npc: () => FCG.NPCs.generate(),
  magic_item: () => FCG.MagicItems.generate(),
  settlement: () => FCG.Settlements.generate(),
};
const matched = matchedGenerators(tables);

// Results are kept until the run ends so that no call can be optimised away.
function timeRun(generate, count) {
  const kept = new Array(count);
  const start = process.hrtime.bigint();
  for (let i = 0; i < count; ++i) kept[i] = generate();
  const elapsed = Number(process.hrtime.bigint() - start);
  return kept.length === count ? elapsed / count : NaN;
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// The mean UTF-8 size of what one call makes, as JSON.
function meanBytes(generate, samples = 200) {
  let total = 0;
  for (let i = 0; i < samples; ++i) total += Buffer.byteLength(JSON.stringify(generate()));
  return total / samples;
}

function measure(generators) {
  const result = {};
  for (const [name, generate] of Object.entries(generators)) {
    // The warm-up lets the JIT compile the generator and sizes each run to the time budget.
    const warmNs = timeRun(generate, 200);
    const count = Math.max(100, Math.round((budgetMs * 1e6) / warmNs));
    const runs = Array.from({ length: repetitions }, () => timeRun(generate, count));
    result[name] = {
      median_ns: median(runs),
      runs: repetitions,
      operations_per_run: count,
      mean_bytes: meanBytes(generate),
    };
  }
  return result;
}

console.log(JSON.stringify({ library: measure(library), matched: measure(matched) }, null, 2));
