// Times the benchmark peer's three generators in this process and prints, as JSON, the median
// nanoseconds per operation over repeated runs:  node peer.mjs [REPETITIONS] [MILLISECONDS]
import FCG from "fantasy-content-generator";

const repetitions = Number(process.argv[2] ?? 7);
const budgetMs = Number(process.argv[3] ?? 300);

const generators = {
  npc: () => FCG.NPCs.generate(),
  magic_item: () => FCG.MagicItems.generate(),
  settlement: () => FCG.Settlements.generate(),
};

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

const result = {};
for (const [name, generate] of Object.entries(generators)) {
  // The warm-up lets the JIT compile the generator and sizes each run to the time budget.
  const warmNs = timeRun(generate, 200);
  const count = Math.max(100, Math.round((budgetMs * 1e6) / warmNs));
  const runs = Array.from({ length: repetitions }, () => timeRun(generate, count));
  result[name] = { median_ns: median(runs), runs: repetitions, operations_per_run: count };
}
console.log(JSON.stringify(result, null, 2));
