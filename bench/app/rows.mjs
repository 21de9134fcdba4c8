// Turns the screen's start-up and tap figures into rows of the bench table:
//   node rows.mjs STARTUP_JSON TAPS_JSON
import { readFileSync } from "node:fs";

const [startup, taps] = process.argv.slice(2).map((path) => JSON.parse(readFileSync(path, "utf8")));
const FRAME_MS = 1000 / 60;
const ms = (value) => `${value.toFixed(value < 10 ? 2 : 1)} ms`;
const mib = (kib) => `${(kib / 1024).toFixed(1)} MiB`;
const times = (ratio) => `${ratio.toFixed(2)}×`;
const within = (ratio, limit) =>
  ratio <= limit ? "yes" : `no, ${((ratio / limit - 1) * 100).toFixed(0)} % over`;

const { floor, app } = startup;
const startRatio = app.median_ms / floor.median_ms;
const rows = [
  [
    `Start-up to the first frame with the character, offscreen, median of ${startup.runs}`,
    ms(app.median_ms),
    `bare Controls window, one button: ${ms(floor.median_ms)}`,
    times(startRatio),
    "≤ 1.25× the bare window",
    within(startRatio, 1.25),
  ],
];

const captions = {
  generate_npc: "generate, character panel",
  generate_magical: "generate, magic item panel",
  generate_place: "generate, place panel",
  flag: "flag",
  themes: "theme controls",
};
for (const [kind, figures] of Object.entries(taps.kinds)) {
  const share = figures.p99_ms / FRAME_MS;
  rows.push([
    `Tap to frame: ${captions[kind]}, median / 99th percentile of ${figures.taps}`,
    `${ms(figures.median_ms)} / ${ms(figures.p99_ms)}`,
    `one 60 Hz frame: ${ms(FRAME_MS)}`,
    `${times(share)} (99th)`,
    "99th well under a frame",
    share < 0.75 ? "yes" : "no",
  ]);
}

const peak = taps.peak_kib;
const count = Object.values(taps.kinds)[0].taps.toLocaleString("en-US");
const memory = (what, kib) => {
  const ratio = kib / floor.peak_kib;
  return [
    `Peak resident memory ${what}`,
    mib(kib),
    `bare Controls window: ${mib(floor.peak_kib)}`,
    times(ratio),
    "≤ 1.25× the bare window",
    within(ratio, 1.25),
  ];
};
rows.push(memory(`after start-up, median of ${startup.runs}`, app.peak_kib));
rows.push(memory(`after ${count} taps of each kind`, peak.taps));
const growth = peak.taps - peak.warm;
rows.push([
  `Peak memory growth over the ${count} taps of each kind (after 20 of each)`,
  `${growth} KiB`,
  `after start-up ${mib(peak.start)}, after 20 of each ${mib(peak.warm)}`,
  "",
  "no growth",
  growth <= 0 ? "yes" : "no",
]);
console.log(JSON.stringify(rows));
