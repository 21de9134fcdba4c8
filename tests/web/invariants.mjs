// What the core promises the screen shows after any tap, checked in the page itself.
import { readTables } from "./tables.mjs";
import { captions } from "./app.mjs";

const tables = readTables();
const captionTexts = Object.fromEntries(captions);

// Runs in the page, so it reads nothing but its argument and the document. `expect` says what
// the model of the test knows: the language, the category, the theme's colours, the labels that
// must keep their text, the texts known for this selection in this language, and the
// animations that must have started again since `before`; and, when it says, the id of the
// swatch shown pressed (null for none).
function screenProblems({ tables, captions, expect, before }) {
  const problems = [];
  const byId = (id) => document.getElementById(id);
  if (byId("app").hidden) problems.push("the app is hidden");
  if (byId("loadFailure").checkVisibility({ visibilityProperty: true })) problems.push("the failure screen shows");
  const text = (id) => byId(id).textContent;
  const language = expect.language;
  const rows = (table) => tables[table][language];

  for (const [label, table] of [
    ["alignment", "alignment"],
    ["goal", "goal"],
    ["how", "how"],
    ["particularity", "particularity"],
    ["place", "place"],
  ]) {
    if (!rows(table).includes(text(label))) problems.push(`${label} shows "${text(label)}", no ${language} row of its table`);
  }
  const isItem = (item) =>
    rows("objectType").some((type) => item.startsWith(`${type} `) && rows("objectEnd").includes(item.slice(type.length + 1)));
  const item = text("magical");
  if (!isItem(item)) problems.push(`magical shows "${item}", no ${language} type and ${language} ending`);
  // Each value as a person reads it, under the caption of its row: a row's caption says which
  // table its text comes from, whatever the ids say.
  const tableUnder = { Alignment: "alignment", Goal: "goal", How: "how", Particularity: "particularity", "Place to visit": "place" };
  for (const row of document.querySelectorAll(".row, .headline-row")) {
    const caption = row.querySelector(".caption").dataset.caption;
    const value = row.querySelector(".value").textContent;
    const fits = caption === "Magic item" ? isItem(value) : caption in tableUnder && rows(tableUnder[caption]).includes(value);
    if (!fits) problems.push(`under the caption "${caption}" shows "${value}"`);
  }
  // Two or three syllables, the first letter upper-cased; a syllable may be empty.
  const name = text("NPCname");
  const spelled = (rest, left) =>
    left === 0 ? rest === "" : tables.syllables.some((part) => rest.startsWith(part) && spelled(rest.slice(part.length), left - 1));
  const lower = name.charAt(0).toLowerCase() + name.slice(1);
  const capitalised = name === "" || name.charAt(0) === name.charAt(0).toUpperCase();
  if (!capitalised || !(spelled(lower, 2) || spelled(lower, 3))) problems.push(`NPCname shows "${name}", no name of 2 or 3 syllables`);

  const panel = { NPC: "NPCPanel", magical: "MagicalPanel", place: "PlacePanel" }[expect.category];
  const tab = { NPC: "npcTab", magical: "magicalTab", place: "placeTab" }[expect.category];
  const shownPanels = ["NPCPanel", "MagicalPanel", "PlacePanel"].filter((id) => !byId(id).hidden);
  if (shownPanels.join() !== panel) problems.push(`panels shown: ${shownPanels.join(", ") || "none"}, not ${panel}`);
  const selected = [...document.querySelectorAll("[role=tab][aria-selected=true]")].map((element) => element.id);
  if (selected.join() !== tab) problems.push(`tabs selected: ${selected.join(", ") || "none"}, not ${tab}`);

  if (document.documentElement.lang !== language) problems.push(`lang is ${document.documentElement.lang}, not ${language}`);
  const flag = language === "fr" ? "french_flag" : "english_flag";
  const shownFlags = ["english_flag", "french_flag"].filter((id) => !byId(id).hidden);
  if (shownFlags.join() !== flag) problems.push(`flags shown: ${shownFlags.join(", ") || "none"}, not ${flag}`);
  for (const element of document.querySelectorAll("[data-caption]")) {
    const wanted = captions[element.dataset.caption][language];
    if (element.textContent !== wanted) problems.push(`caption "${element.textContent}" where "${wanted}" belongs`);
  }

  if (expect.swatch !== undefined) {
    const pressed = [...document.querySelectorAll(".swatch[aria-pressed=true]")].map((element) => element.id);
    if (pressed.join() !== (expect.swatch ?? "")) problems.push(`swatches pressed: ${pressed.join(", ") || "none"}`);
  }
  // The colour matrix of the filter the picture is drawn through.
  const tint = (id) => {
    const filter = getComputedStyle(byId(id)).filter.match(/^url\("?#([\w-]+)"?\)$/)?.[1];
    const matrix = filter && document.querySelector(`filter#${filter} > feColorMatrix`);
    return (matrix?.getAttribute("values") ?? "").trim().split(/\s+/).map(Number);
  };
  const tinted = (values, color) => {
    const [r, g, b] = [1, 3, 5].map((at) => parseInt(color.slice(at, at + 2), 16) / 255);
    const wanted = [r, 0, 0, 0, 0, 0, g, 0, 0, 0, 0, 0, b, 0, 0, 0, 0, 0, 1, 0];
    return values.length === wanted.length && values.every((value, at) => Math.abs(value - wanted[at]) < 1e-4);
  };
  for (const id of ["background", "resultFrame"]) {
    if (!tinted(tint(id), expect.main)) problems.push(`${id}'s tint is ${tint(id).join(" ")}, not ${expect.main}`);
  }
  for (const id of ["resultGlow", "generateGlow"]) {
    if (!tinted(tint(id), expect.glow)) problems.push(`${id}'s tint is ${tint(id).join(" ")}, not ${expect.glow}`);
  }

  for (const label of expect.unchanged) {
    if (text(label) !== before.texts[label]) problems.push(`${label} changed from "${before.texts[label]}" to "${text(label)}"`);
  }
  for (const [label, known] of Object.entries(expect.known)) {
    if (text(label) !== known) problems.push(`${label} shows "${text(label)}" where this selection reads "${known}"`);
  }
  // Started since `before`: a first play is still pending, a restart starts on a later frame,
  // and one already over was asked to start since `before` and ran to its end after that. A
  // restart in the frame of `before` has its start time worked out from the timeline's, which
  // can come out a rounding below it.
  const played = (id) => {
    const animation = byId(id).getAnimations().find((candidate) => candidate.animationName);
    if (animation) return animation.startTime === null ? animation.pending : animation.startTime >= before.timeline - 1e-6;
    const started = window.museStarts[id] ?? -Infinity;
    return started >= before.timeline && (window.museEnds[id] ?? -Infinity) >= started;
  };
  for (const id of expect.restarted) {
    if (!played(id)) problems.push(`${id} did not play again`);
  }
  return problems;
}

// What the screen shows, and when, that the checks compare with after the next tap.
function screenMemory() {
  const ids = ["NPCname", "alignment", "goal", "how", "particularity", "magical", "place"];
  return {
    texts: Object.fromEntries(ids.map((id) => [id, document.getElementById(id).textContent])),
    timeline: document.timeline.currentTime,
  };
}

export const rememberScreen = (page) => page.evaluate(screenMemory);

// The problems of the screen of `page` against `expect`, given what it showed `before`.
export function checkScreen(page, expect, before = { texts: {}, timeline: 0 }) {
  const full = { unchanged: [], known: {}, restarted: [], ...expect };
  return page.evaluate(screenProblems, { tables, captions: captionTexts, expect: full, before });
}
