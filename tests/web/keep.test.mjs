// Locks, kept results and links: a locked row holds through Generate, Keep stores the card in
// the page's storage for the next visits, the list opens, copies, shares and removes its
// entries, and a link opens its result on any start, offline too; storage and links that cannot
// be used say so in one line and lose nothing.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { serve, stop } from "../../web/tools/serve.mjs";
import { assertCleanLog, assertFilled, caption, openApp, phone, servedApp, site, startColours, tabs, tap, waitForStart, waitForWorker } from "./app.mjs";
import { checkScreen, rememberScreen } from "./invariants.mjs";

const KEY = "muse.kept";
const clipboardPermissions = ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"];

// The message the notice or the copy's confirmation shows once `trigger` has fired, as a
// person sees it and a screen reader reads it.
async function noteFor(page, id, trigger) {
  await page.waitForFunction(
    (id, trigger) => {
      const note = document.getElementById(id);
      return note.dataset.playing === trigger && note.children.length > 0 && getComputedStyle(note).visibility === "visible";
    },
    {},
    id,
    trigger,
  );
  // One line, whole: its text is neither cut nor wrapped.
  const [role, text, fits] = await page.$eval(`#${id}`, (note) => [
    note.getAttribute("role"),
    note.innerText,
    note.scrollWidth <= note.clientWidth && note.getClientRects().length === 1 && !note.innerText.includes("\n"),
  ]);
  assert.ok(fits, `"${text}" does not fit its line`);
  return [role, text];
}
const notice = (page, trigger) => noteFor(page, "Notice", trigger);
const confirmation = (page, trigger) => noteFor(page, "CopyConfirmation", trigger);

// The kept list as shown: each entry's texts, newest first.
const keptEntries = (page) => page.$$eval("#keptEntries > li", (entries) => entries.map((entry) => entry.querySelector(".kept-texts").innerText));
const stored = (page) => page.evaluate((key) => localStorage.getItem(key), KEY);
const openKeptList = async (page) => {
  if (await page.$eval("#keptList", (list) => list.hidden)) await tap(page, "#keptButton");
};

// The lines of `starts` start-ups and nothing else.
function assertCleanStarts(log, starts) {
  assert.deepEqual(log.errors, [], "the console shows errors");
  assert.deepEqual(log.lines, Array(starts).fill(["generate", "Banner showed !"]).flat());
}

// What the character card's rows show now.
const character = async (page) => {
  const { texts } = await rememberScreen(page);
  return ["NPCname", "alignment", "goal", "how", "particularity"].map((label) => texts[label]);
};

describe("keep", () => {
  const app = servedApp();

  it("a lock holds its row through Generate, shown pressed, by finger and by keyboard, named in each language", async () => {
    const { page, log } = await openApp(app.browser, app.url);
    await tap(page, "#goalLock");
    await page.focus("#NPCnameLock");
    await page.keyboard.press("Space");
    const pressed = () => page.$$eval(".lock", (locks) => locks.filter((lock) => lock.getAttribute("aria-pressed") === "true").map((lock) => lock.id));
    assert.deepEqual(await pressed(), ["NPCnameLock", "goalLock"]);
    const first = await rememberScreen(page);
    let changed = false;
    for (let draw = 0; draw < 12 && !changed; draw++) {
      await tap(page, "#generateButton");
      const expect = { ...startColours, language: "en", category: "NPC", known: { NPCname: first.texts.NPCname, goal: first.texts.goal } };
      assert.deepEqual(await checkScreen(page, expect), [], `after draw ${draw + 1}`);
      changed = (await rememberScreen(page)).texts.alignment !== first.texts.alignment;
    }
    assert.ok(changed, "twelve draws kept the unlocked alignment");
    await tap(page, "#goalLock");
    assert.deepEqual(await pressed(), ["NPCnameLock"]);

    for (const language of ["en", "fr"]) {
      if (language === "fr") await tap(page, "#flagButton");
      const snapshot = await page.accessibility.snapshot({ root: await page.$("#goalLock") });
      assert.deepEqual([snapshot.role, snapshot.name, snapshot.pressed], ["button", caption("Lock goal", language), false]);
    }
    assertCleanLog(log);
  });

  it("Keep stores the card; the list shows the kept results newest first in the language shown, after a reload too", async () => {
    const { page, log } = await openApp(app.browser, app.url);
    const [name] = await character(page);
    await tap(page, "#keepButton");
    assert.deepEqual(await notice(page, "kept"), ["status", caption("Result kept", "en")]);
    await tap(page, tabs.magical);
    await tap(page, "#keepButton");
    const item = await page.$eval("#magical", (label) => label.textContent);

    await openKeptList(page);
    assert.equal(await page.$eval("#keptButton", (button) => button.getAttribute("aria-pressed")), "true");
    const entries = await keptEntries(page);
    assert.equal(entries.length, 2);
    assert.ok(entries[0].includes(item) && entries[1].startsWith(name), entries.join(" | "));
    assert.match(await stored(page), /^\{"version":1\b/);

    await tap(page, "#flagButton");
    assert.ok((await keptEntries(page))[0].startsWith(`${caption("Magic item", "fr")}\u00a0:`), "the list is not in French");
    await page.reload();
    await waitForStart(page);
    await openKeptList(page);
    assert.deepEqual(await keptEntries(page), entries, "a reload lost the list, or started in French");
    // Another tab shows a card's result again.
    await tap(page, tabs.place);
    assert.deepEqual(await page.evaluate(() => [keptList.hidden, document.querySelector(".panels").hidden]), [true, false]);
    assertCleanStarts(log, 2);
  });

  it("an entry opens on its card, copies its text and is removed, the storage with it", async () => {
    const { page, context, log } = await openApp(app.browser, app.url);
    await context.overridePermissions(app.url, clipboardPermissions);
    const kept = await character(page);
    await tap(page, "#keepButton");
    await tap(page, "#generateButton");
    await tap(page, tabs.place);
    await tap(page, "#keepButton");
    await openKeptList(page);
    assert.equal((await keptEntries(page)).length, 2);

    await tap(page, '#keptEntries [data-position="1"][data-operation=openKept]');
    assert.deepEqual(await character(page), kept);
    assert.deepEqual(await checkScreen(page, { ...startColours, language: "en", category: "NPC" }), []);
    assert.equal(await page.$eval("#keptList", (list) => list.hidden), true);

    await openKeptList(page);
    await tap(page, '#keptEntries [data-position="1"][data-operation=copyKept]');
    assert.deepEqual(await confirmation(page, "copied"), ["status", caption("Copied", "en")]);
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.deepEqual(copied.split("\n")[0], kept[0]);

    const name = await page.$eval('#keptEntries [data-position="0"][data-operation=removeKept]', (button) =>
      [...button.getAttribute("aria-labelledby").split(" ")].map((id) => document.getElementById(id).textContent).join(" "),
    );
    assert.match(name, new RegExp(`^${caption("Remove", "en")} ${caption("Place to visit", "en")}:`));
    await tap(page, '#keptEntries [data-position="0"][data-operation=removeKept]');
    await tap(page, '#keptEntries [data-position="0"][data-operation=removeKept]');
    assert.deepEqual(await keptEntries(page), []);
    assert.equal(await page.$eval("#keptEmpty", (empty) => empty.hidden), false);
    assert.equal(await page.evaluate(() => document.activeElement.id), "keptButton", "the focus went with the last entry");
    await page.reload();
    await waitForStart(page);
    assert.equal(await page.evaluate(() => document.getElementById("keptEntries").children.length), 0);
    assertCleanStarts(log, 2);
  });

  // A link is the page's address, without its fragment, and the result's.
  const linkPattern = (url, card, language) => new RegExp(`^${url.replace(/[.?]/g, "\\$&")}#v1/${card}/${language}/\\d+(-\\d+)*$`);

  it("Share hands the link to the system's share sheet where there is one, for the card and for an entry", async () => {
    const { page, log } = await openApp(app.browser, app.url, undefined, (page) =>
      page.evaluateOnNewDocument(() => {
        window.museShared = [];
        navigator.share = (data) => {
          window.museShared.push(data);
          return Promise.resolve();
        };
      }),
    );
    await tap(page, "#flagButton");
    await tap(page, "#shareButton");
    await tap(page, "#keepButton");
    await tap(page, tabs.magical);
    await openKeptList(page);
    await tap(page, '#keptEntries [data-position="0"][data-operation=shareKept]');
    const shared = await page.evaluate(() => window.museShared);
    assert.equal(shared.length, 2);
    for (const data of shared) assert.match(data.url, linkPattern(app.url, "NPC", "fr"));
    assert.equal(shared[0].url, shared[1].url);
    assertCleanLog(log);
  });

  for (const [how, failing, trigger, text] of [
    ["a clipboard", false, "linkCopied", "Link copied"],
    ["a clipboard that refuses it", true, "copyFailed", "Could not copy"],
  ]) {
    it(`without a share sheet, Share puts the link on ${how} and says how that went`, async () => {
      const { page, context, log } = await openApp(app.browser, app.url);
      await context.overridePermissions(app.url, clipboardPermissions);
      if (failing) await page.evaluate(() => (navigator.clipboard.writeText = () => Promise.reject(new DOMException("denied", "NotAllowedError"))));
      await tap(page, tabs.place);
      await tap(page, "#shareButton");
      assert.deepEqual(await confirmation(page, trigger), ["status", caption(text, "en")]);
      if (!failing) assert.match(await page.evaluate(() => navigator.clipboard.readText()), linkPattern(app.url, "place", "en"));
      assert.deepEqual(log.errors, []);
      assert.equal(log.lines.length, failing ? 3 : 2, log.lines.join("\n"));
    });
  }

  // The link to the card a page shows, as Share gives it.
  const linkOf = async (browser, url, language) => {
    const { page, context } = await openApp(browser, url);
    await context.overridePermissions(url, clipboardPermissions);
    if (language === "fr") await tap(page, "#flagButton");
    await tap(page, "#shareButton");
    await confirmation(page, "linkCopied");
    const link = await page.evaluate(() => navigator.clipboard.readText());
    const shown = await character(page);
    await context.close();
    return { link, shown };
  };

  it("a link opens its result on its card, in its language, in a fresh profile; the address is then the page's own", async () => {
    for (const language of ["en", "fr"]) {
      const { link, shown } = await linkOf(app.browser, app.url, language);
      const { page, log } = await openApp(app.browser, link);
      assert.deepEqual(await character(page), shown);
      assert.deepEqual(await checkScreen(page, { ...startColours, language, category: "NPC" }), []);
      assert.equal(await page.evaluate(() => location.href), app.url);
      await page.reload();
      await waitForStart(page);
      assert.deepEqual(await checkScreen(page, { ...startColours, language: "en", category: "NPC" }), [], "a reload after a link");
      assertCleanStarts(log, 2);
    }
  });

  it("a link opens offline once the app has been visited", async () => {
    const { server, url } = await serve(site);
    const { link, shown } = await linkOf(app.browser, url, "fr");
    const { page, context } = await openApp(app.browser, url);
    await waitForWorker(page);
    await stop(server);
    const offline = await context.newPage();
    await offline.goto(link);
    await waitForStart(offline);
    assert.deepEqual(await character(offline), shown);
    assert.deepEqual(await checkScreen(offline, { ...startColours, language: "fr", category: "NPC" }), []);
  });

  for (const [what, fragment] of [
    ["malformed", "#hello"],
    ["of an unknown version", "#v9/NPC/en/1-2-3-4-5-6-7-8"],
    ["out of its tables' range", "#v1/NPC/en/99999-99999-99999-99999-99999-99999-99999-99999"],
    ["of no card", "#v1/dragon/en/1-2-3"],
  ]) {
    it(`a link ${what} starts as usual and says it could not be read`, async () => {
      const { page, log } = await openApp(app.browser, `${app.url}${fragment}`);
      assert.deepEqual(await notice(page, "linkUnreadable"), ["status", caption("This link could not be read", "en")]);
      assertFilled((await rememberScreen(page)).texts);
      assert.deepEqual(await checkScreen(page, { ...startColours, language: "en", category: "NPC" }), []);
      assert.equal(await page.evaluate(() => location.href), app.url);
      assertCleanLog(log);
    });
  }

  for (const [shortcut, category] of [
    ["character", "NPC"],
    ["item", "magical"],
    ["place", "place"],
  ]) {
    it(`the home-screen shortcut ?open=${shortcut} starts on its card`, async () => {
      const { page, log } = await openApp(app.browser, `${app.url}?open=${shortcut}`);
      assert.deepEqual(await checkScreen(page, { ...startColours, language: "en", category }), []);
      assert.equal(await page.evaluate(() => location.href), app.url);
      assertCleanLog(log);
    });
  }

  it("a stored list that cannot be read is moved aside, said so in one line on the narrowest screen, and the list starts empty", async () => {
    const { page, log } = await openApp(app.browser, app.url, { ...phone, width: 320, height: 568 });
    const corrupt = '{"version":1,"kept":[{"card":"NPC","indices":[1,2';
    await page.evaluate((key, corrupt) => localStorage.setItem(key, corrupt), KEY, corrupt);
    await page.reload();
    await waitForStart(page);
    assert.deepEqual(await notice(page, "keptUnreadable"), ["status", caption("Kept results unreadable: file set aside", "en")]);
    await openKeptList(page);
    assert.deepEqual(await keptEntries(page), []);
    const aside = await page.evaluate(() => Object.keys(localStorage).filter((key) => key.startsWith("muse.kept.unreadable-")));
    assert.equal(aside.length, 1);
    assert.equal(await page.evaluate((key) => localStorage.getItem(key), aside[0]), corrupt);
    assert.equal(await stored(page), null);

    await tap(page, "#keepButton");
    assert.equal((await keptEntries(page)).length, 1);
    assert.equal(await page.evaluate((key) => localStorage.getItem(key), aside[0]), corrupt, "a keep overwrote the set-aside list");
    assert.deepEqual(log.errors, []);
    assert.ok(log.lines.some((line) => line.startsWith("the kept results could not be read; moved to muse.kept.unreadable-")), log.lines.join("\n"));
  });

  it("a stored list that can be neither read nor set aside stays as it was, and the line says nothing can be kept", async () => {
    const corrupt = '{"version":1,"kept":[{"card":"NPC","indices":[1,2';
    const { page, log } = await openApp(app.browser, app.url, undefined, async (page) => {
      await page.evaluateOnNewDocument((key, corrupt) => {
        localStorage.setItem(key, corrupt);
        Storage.prototype.setItem = () => {
          throw new DOMException("full", "QuotaExceededError");
        };
      }, KEY, corrupt);
    });
    assert.deepEqual(await notice(page, "keptStuck"), ["status", caption("Kept results unreadable: none can be kept", "en")]);
    await tap(page, "#keepButton");
    assert.deepEqual(await notice(page, "storageRefused"), ["status", caption("Storage refused: nothing changed", "en")]);
    assert.equal(await stored(page), corrupt, "the unreadable list was overwritten");
    assert.deepEqual(log.errors, []);
  });

  for (const [what, refusal, before] of [
    ["full", "QuotaExceededError", 1],
    ["refused, as in a private window", "SecurityError", 0],
  ]) {
    it(`storage ${what} says so and loses nothing kept`, async () => {
      const deny = (refusal) => {
        const error = () => new DOMException("refused", refusal);
        if (refusal === "SecurityError") {
          Object.defineProperty(window, "localStorage", { get: () => { throw error(); } });
        } else {
          Storage.prototype.setItem = () => { throw error(); };
        }
      };
      const { page, log } = await openApp(app.browser, app.url, undefined, async (page) => {
        if (before === 0) await page.evaluateOnNewDocument(deny, refusal);
      });
      if (before === 1) {
        await tap(page, "#keepButton");
        await page.evaluate(deny, refusal);
      }
      const kept = await stored(page).catch(() => null);
      await tap(page, "#generateButton");
      await tap(page, "#keepButton");
      assert.deepEqual(await notice(page, "storageRefused"), ["status", caption("Storage refused: nothing changed", "en")]);
      await openKeptList(page);
      assert.equal((await keptEntries(page)).length, before);
      if (before === 1) {
        assert.equal(await stored(page), kept);
        await tap(page, '#keptEntries [data-position="0"][data-operation=removeKept]');
        assert.equal((await keptEntries(page)).length, 1, "a refused removal removed");
      }
      assert.deepEqual(log.errors, []);
      assert.ok(log.lines.some((line) => line.includes(refusal)), log.lines.join("\n"));
    });
  }
});
