// Turns the screen's start-up and tap figures into rows of the bench table:
//   node rows.mjs RESULTS_DIR
// reading startup.json, instructions.startup.json, taps.json, load.json and, when present,
// taps.gl.json, the floors' floor.taps*.json and floor.same_look.taps*.json, memory.json and
// instructions.taps.json.
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";

const dir = process.argv[2];
const read = (name) =>
  existsSync(join(dir, name)) ? JSON.parse(readFileSync(join(dir, name), "utf8")) : null;
const startup = read("startup.json");
const instructions = read("instructions.startup.json");
const taps = read("taps.json");
const gl = read("taps.gl.json");
const loads = read("load.json") ?? {};
const load = (part) => (part in loads ? `, load average ${loads[part]}` : "");

const FRAME_MS = 1000 / 60;
const WORK_MS = FRAME_MS / 4;
const ms = (value) => `${value.toFixed(value < 10 ? 2 : 1)} ms`;
const mib = (kib) => `${(kib / 1024).toFixed(1)} MiB`;
const mega = (count) => `${(count / 1e6).toFixed(1)} M`;
const times = (ratio) => `${ratio.toFixed(2)}×`;
const within = (ratio, limit) => {
  const over = (ratio / limit - 1) * 100;
  return ratio <= limit ? "yes" : `no, ${over.toFixed(over < 1 ? 1 : 0)} % over`;
};

const { text, same_look: sameLook, app } = startup;
const startRatio = app.median_ms / sameLook.median_ms;
const instructionRatio = instructions.app / instructions.same_look;
// What each floor shows, as the rows name it.
const floors = {
  quick: "bare Qt Quick window, no text",
  text: "bare Qt Quick window, one text",
  floor: "bare Controls window, one button in the Material style",
  same_look: "same-look floor: the first frame's texts, fonts and pictures in static QML",
};
const rows = [
  [
    `Start-up to the first frame with the character, offscreen, median of ${startup.runs}${load("startup")}`,
    ms(app.median_ms),
    `${floors.same_look}: ${ms(sameLook.median_ms)}`,
    times(startRatio),
    "≤ 1.10× the same-look floor",
    within(startRatio, 1.1),
  ],
  [
    `Instructions to the first frame (callgrind, offscreen, median of ${instructions.runs})`,
    mega(instructions.app),
    `${floors.same_look}: ${mega(instructions.same_look)}`,
    times(instructionRatio),
    "≤ 1.10× the same-look floor",
    within(instructionRatio, 1.1),
  ],
  [
    "Start-up, the floors: time / instructions to the first frame",
    `${ms(app.median_ms)} / ${mega(instructions.app)}`,
    Object.entries(floors)
      .map(([name, what]) => `${what}: ${ms(startup[name].median_ms)} / ${mega(instructions[name])}`)
      .join("; "),
    `${times(app.median_ms / text.median_ms)} / ${times(instructions.app / instructions.text)} the window with one text`,
    "",
    "",
  ],
];

const captions = {
  generate_npc: "generate, character panel",
  generate_magical: "generate, magic item panel",
  generate_place: "generate, place panel",
  flag: "flag",
  themes: "theme controls",
  redraw_row: "a row of the character, redrawn",
  back: "back, character panel",
  forward: "forward, character panel",
  copy: "copy, character panel",
};
const yesNo = (met) => (met ? "yes" : "no");
const percentile = (values, share) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(share * (sorted.length - 1))];
};
// A floor's taps before and after the screen's, taken together: the bare window with one
// text (floor.taps*) or the same-look floor (floor.same_look.taps*).
const floorTaps = (floor, suffix) => {
  const runs = ["before", "after"].map((when) => read(`${floor}.taps${suffix}.${when}.json`));
  if (runs.includes(null)) return null;
  const samples = runs.flatMap((run) => run.kinds.text.to_frame_ms);
  return {
    taps: samples.length,
    median_ms: percentile(samples, 0.5),
    p99_ms: percentile(samples, 0.99),
  };
};
const tapFloors = {
  sameLook: {
    what: "the same-look floor, its character's name changed at each tap",
    soft: floorTaps("floor.same_look", ""),
    hard: floorTaps("floor.same_look", ".gl"),
  },
  bare: {
    what: "a bare window whose one text changes at each tap",
    soft: floorTaps("floor", ""),
    hard: floorTaps("floor", ".gl"),
  },
};
const TAP_LIMIT = 1.25;
for (const [kind, soft] of Object.entries(taps.kinds)) {
  const hard = gl?.kinds[kind];
  const figures = (name, run, floor) =>
    `${name} ${ms(run.median_ms)} / ${ms(run.p99_ms)}` +
    (floor ? ` (${times(run.p99_ms / floor.p99_ms)} the same-look floor's 99th)` : "");
  const floorFigures = (name, floor) =>
    floor ? `${name} ${ms(floor.median_ms)} / ${ms(floor.p99_ms)}` : null;
  const floorText = ({ what, soft: softFloor, hard: hardFloor }) =>
    `${what}: ` +
    [floorFigures("offscreen", softFloor), floorFigures("OpenGL", hardFloor)]
      .filter(Boolean)
      .join("; ") +
    (hardFloor ? ` (${hardFloor.taps} taps)` : "");
  const ratioTo = (floor) => (hard && floor.hard ? hard.p99_ms / floor.hard.p99_ms : null);
  const hardRatio = ratioTo(tapFloors.sameLook);
  const bareRatio = ratioTo(tapFloors.bare);
  rows.push([
    `Tap to frame: ${captions[kind]}, median / 99th percentile of ${soft.taps}` +
      (hard ? load("taps_gl") : load("taps")),
    [
      figures("offscreen", soft, tapFloors.sameLook.soft),
      hard && figures("OpenGL", hard, tapFloors.sameLook.hard),
    ]
      .filter(Boolean)
      .join("; "),
    `${floorText(tapFloors.sameLook)}; ${floorText(tapFloors.bare)}`,
    hardRatio
      ? `${times(hardRatio)} the same-look floor's (OpenGL, 99th)` +
        (bareRatio ? `; ${times(bareRatio)} the bare window's` : "")
      : "",
    `99th on OpenGL ≤ ${TAP_LIMIT}× the same-look floor's`,
    hardRatio ? within(hardRatio, TAP_LIMIT) : "not measured",
  ]);
}
for (const [kind, soft] of Object.entries(taps.kinds)) {
  const hard = gl?.kinds[kind];
  rows.push([
    `Work per tap, press to the frame's swap without the waits: ${captions[kind]}, 99th percentile of ${soft.taps}`,
    `offscreen ${ms(soft.work_p99_ms)}` +
      (hard
        ? `; OpenGL ${ms(hard.work_p99_ms)}, of which ${ms(hard.issued_p99_ms)} to the end of the render commands`
        : ""),
    `a quarter of a 60 Hz frame: ${ms(WORK_MS)}`,
    `${times(soft.work_p99_ms / WORK_MS)}` + (hard ? ` / ${times(hard.work_p99_ms / WORK_MS)}` : ""),
    "under a quarter of a frame",
    `offscreen ${yesNo(soft.work_p99_ms < WORK_MS)}` +
      (hard ? `, OpenGL ${yesNo(hard.work_p99_ms < WORK_MS)}` : ""),
  ]);
}

const peak = taps.peak_kib;
const count = Object.values(taps.kinds)[0].taps.toLocaleString("en-US");
const memory = (what, kib) => {
  const ratio = kib / sameLook.peak_kib;
  return [
    `Peak resident memory ${what}`,
    mib(kib),
    `same-look floor: ${mib(sameLook.peak_kib)}`,
    times(ratio),
    "≤ 1.25× the same-look floor",
    within(ratio, 1.25),
  ];
};
rows.push(memory(`after start-up, median of ${startup.runs}`, app.peak_kib));
rows.push(memory(`after ${count} taps of each kind, offscreen`, peak.taps));
const growth = peak.taps - peak.warm;
rows.push([
  `Peak memory growth over the ${count} taps of each kind, offscreen (after 20 of each)`,
  `${growth} KiB`,
  `after start-up ${mib(peak.start)}, after 20 of each ${mib(peak.warm)}`,
  "",
  "no growth",
  growth <= 0 ? "yes" : "no",
]);
const mixedTaps = read("memory.json")?.memory;
if (mixedTaps) {
  const last = mixedTaps[mixedTaps.length - 1];
  const middle = mixedTaps.find((point) => point.taps >= last.taps / 2);
  const kib = (point) => `${point.rss_kib.toLocaleString("en-US")} KiB`;
  const growth = last.rss_kib - middle.rss_kib;
  rows.push([
    `Resident memory over ${last.taps.toLocaleString("en-US")} mixed taps after 20 of each kind, offscreen: growth over the last ${(last.taps - middle.taps).toLocaleString("en-US")}${load("memory")}`,
    `${growth} KiB`,
    `resident after the warm-up ${kib(mixedTaps[0])}, after ${middle.taps.toLocaleString("en-US")} taps ${kib(middle)}, after ${last.taps.toLocaleString("en-US")} ${kib(last)}; ` +
      `the heap in use ${middle.malloc_in_use_kib.toLocaleString("en-US")} and ${last.malloc_in_use_kib.toLocaleString("en-US")} KiB`,
    "",
    "≤ 64 KiB",
    within(growth / 64, 1),
  ]);
}
const tapCounts = read("instructions.taps.json");
if (tapCounts) {
  const { themes, generate_npc: generate } = tapCounts;
  const counted = `callgrind, every thread, ${tapCounts.taps} taps`;
  const toCommands = "from the press to the end of its frame's render commands, without the swap";
  const own = (tap) => tap.commands - tap.commands_in_gl_driver;
  rows.push([
    `Instructions per theme tap on OpenGL (${counted}), ${toCommands}, outside Mesa's GL calls: the screen's and Qt's work`,
    mega(own(themes)),
    `a Generate tap, the same way: ${mega(own(generate))}`,
    times(own(themes) / own(generate)),
    "≤ 2 M",
    within(own(themes) / 2e6, 1),
  ]);
  rows.push([
    `Instructions per theme tap on OpenGL (${counted}), ${toCommands}, Mesa's GL calls included, where llvmpipe prepares each draw on the CPU (its state, vertices and the screen tiles it covers) as a phone's GPU would; it fills the pixels at the swap`,
    `${mega(themes.commands)} (${mega(themes.commands_in_gl_driver)} inside Mesa's GL calls)`,
    `a Generate tap, the same way: ${mega(generate.commands)} (${mega(generate.commands_in_gl_driver)} inside them)`,
    times(themes.commands / generate.commands),
    "",
    "",
  ]);
  rows.push([
    `Instructions per theme tap on OpenGL (${counted}), from the press to the swap, llvmpipe's filling of the pixels included`,
    mega(themes.swap),
    `a Generate tap, the same way: ${mega(generate.swap)}`,
    times(themes.swap / generate.swap),
    "≤ a Generate tap's",
    within(themes.swap / generate.swap, 1),
  ]);
}
console.log(JSON.stringify(rows));
