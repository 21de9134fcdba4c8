// The flag: the same results in French, then in English again, with the captions, the page's
// lang and the flag following, and the flag turning each time.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { assertCleanLog, labels, openApp, renewed, servedApp, startColours, tabs, tap } from "./app.mjs";
import { checkScreen, rememberScreen } from "./invariants.mjs";
import { readTables } from "./tables.mjs";

const tables = readTables();

// The French of each English text shown, by the rows of the tables.
function inFrench(texts) {
  const french = (table, english) => {
    const at = tables[table].en.indexOf(english);
    assert.ok(at >= 0, `"${english}" is in no English row of ${table}`);
    return tables[table].fr[at];
  };
  const type = tables.objectType.en.find((candidate) => texts.magical.startsWith(`${candidate} `));
  assert.ok(type, `"${texts.magical}" starts with no English type`);
  return {
    NPCname: texts.NPCname,
    alignment: french("alignment", texts.alignment),
    goal: french("goal", texts.goal),
    how: french("how", texts.how),
    particularity: french("particularity", texts.particularity),
    magical: `${french("objectType", type)} ${french("objectEnd", texts.magical.slice(type.length + 1))}`,
    place: french("place", texts.place),
  };
}

describe("language", () => {
  const app = servedApp();

  it("the flag shows the same results in French and back, on any card", async () => {
    const { page, log } = await openApp(app.browser, app.url);
    await tap(page, tabs.magical);
    const english = await rememberScreen(page);
    const french = inFrench(english.texts);

    await tap(page, "#flagButton");
    const expectFrench = { ...startColours, language: "fr", category: "magical", known: french, restarted: ["Rotator"] };
    assert.deepEqual(await checkScreen(page, expectFrench, english), []);

    const before = await rememberScreen(page);
    await tap(page, "#flagButton");
    const expectEnglish = { ...startColours, language: "en", category: "magical", known: english.texts, restarted: ["Rotator"] };
    assert.deepEqual(await checkScreen(page, expectEnglish, before), []);
    assertCleanLog(log);
  });

  it("draws in French while French is shown", async () => {
    const { page, log } = await openApp(app.browser, app.url);
    await tap(page, "#flagButton");
    for (const category of ["NPC", "magical", "place"]) {
      await tap(page, tabs[category]);
      const before = await rememberScreen(page);
      await tap(page, "#generateButton");
      const others = labels.filter((label) => !renewed[category].includes(label));
      assert.deepEqual(await checkScreen(page, { ...startColours, language: "fr", category, unchanged: others }, before), []);
    }
    assertCleanLog(log);
  });
});
