// Starts the core over this page once its module is ready and binds every control to the
// operation its data-operation names, as the Qt app binds its controls.
import createMuse from "./muse.js";

// The core's module as start.js compiled it, instantiated with the imports the glue
// hands over. A failure here rejects the start: the glue would wait for the instance forever.
function instantiateCompiled(compiled) {
  let fail;
  const failure = new Promise((_, reject) => {
    fail = reject;
  });
  const instantiateWasm = (imports, receive) => {
    compiled
      .then((module) => WebAssembly.instantiate(module, imports))
      .then((instance) => receive(instance))
      .catch(fail);
    return {};
  };
  return Promise.race([createMuse({ instantiateWasm }), failure]);
}

// The app stays hidden until the core has filled it, so that its first frame is the whole
// screen rather than an empty card drawn once for nothing; a start that fails shows why.
if (!window.museStart) throw new Error("start.js did not run");
let muse;
try {
  muse = await instantiateCompiled(museStart.core);
  muse.start();
} catch (error) {
  museStart.fail("error");
  throw error;
}
museStart.started();

// What the screen does around an operation, as the Qt app's does: a new result shows from the
// top of its card, the swatch of the theme on screen is marked pressed, each lock toggle shows
// whether its row is locked, and back and forward can be used while the open card has a result
// that way.
const panels = [...document.querySelectorAll("[role=tabpanel]")];
const swatches = [...document.querySelectorAll(".swatch")];
// Sets an attribute only where it changes: every tap would otherwise have the browser look
// again at what depends on each.
const setChanged = (element, name, value) => {
  if (element.getAttribute(name) !== value) element.setAttribute(name, value);
};
const markTheme = (control) => {
  for (const swatch of swatches) swatch.setAttribute("aria-pressed", String(swatch === control));
};
const locks = [...document.querySelectorAll(".lock")];
const showLocks = () => {
  const locked = muse.lockedLabels();
  for (const lock of locks) setChanged(lock, "aria-pressed", String(locked.includes(lock.dataset.field)));
};

// A note plays once the core fires the trigger that says what happened (a copy: "copied",
// "linkCopied", "copyFailed"; the kept results and links: "kept", "storageRefused" …), and shows
// that trigger's message alone. A screen reader hears it, a live region, when its text comes: a
// second note while the first shows would change nothing, so the text is taken out and put back
// on the next frame. A trigger fired as the core started, before this, shows too. A note keeps
// to one line: one wider than its room shrinks, down to 9 px, as the Qt app's do.
const fitLine = (note) => {
  note.style.removeProperty("font-size");
  let size = parseFloat(getComputedStyle(note).fontSize);
  while (note.scrollWidth > note.clientWidth && size > 9) {
    size = Math.max(9, size - 0.5);
    note.style.fontSize = `${size}px`;
  }
};
for (const note of document.querySelectorAll("#CopyConfirmation, #Notice")) {
  const messages = [...note.children];
  const show = () => {
    const trigger = note.dataset.playing;
    if (!trigger) return;
    note.replaceChildren();
    requestAnimationFrame(() => {
      for (const message of messages) message.hidden = message.dataset.trigger !== trigger;
      note.replaceChildren(...messages);
      fitLine(note);
    });
  };
  new MutationObserver(show).observe(note, { attributeFilter: ["data-playing"] });
  show();
}

// The kept results, newest first, shown in place of the card's result while Kept is pressed:
// each as its card's text in the language of the moment, with its controls named after the
// list's captions and its first line. Written anew only when a text has changed, with the focus
// kept on the same control of the same place, or the nearest entry's.
const keptList = document.getElementById("keptList");
const keptButton = document.getElementById("keptButton");
const resultPanels = document.querySelector(".panels");
const entries = document.getElementById("keptEntries");
const entryTemplate = document.getElementById("keptEntry");
const sharing = muse.canShare();
document.getElementById("shareButton").hidden = !sharing;
let keptTexts = [];
const showKeptTexts = () => {
  // Hidden, the list waits to be opened: a tap reads no kept text for it.
  if (keptList.hidden) return;
  const texts = Array.from({ length: muse.keptCount() }, (_, position) => muse.keptText(position));
  if (texts.length === keptTexts.length && texts.every((text, at) => text === keptTexts[at])) return;
  keptTexts = texts;
  const focused = entries.contains(document.activeElement) ? document.activeElement : null;
  entries.replaceChildren(
    ...texts.map((text, position) => {
      const entry = entryTemplate.content.firstElementChild.cloneNode(true);
      const [head, ...rest] = text.split("\n");
      const headline = entry.querySelector(".kept-head");
      headline.id = `kept${position}`;
      headline.textContent = head;
      entry.querySelector(".kept-rest").textContent = rest.join(" · ");
      for (const control of entry.querySelectorAll("[data-operation]")) {
        control.dataset.position = position;
        control.setAttribute("aria-labelledby", `${control.dataset.operation}Caption ${headline.id}`);
      }
      entry.querySelector("[data-operation=shareKept]").hidden = !sharing;
      return entry;
    }),
  );
  document.getElementById("keptEmpty").hidden = texts.length > 0;
  if (!focused) return;
  const position = Math.min(Number(focused.dataset.position), texts.length - 1);
  const again = entries.querySelector(`[data-position="${position}"][data-operation=${focused.dataset.operation}]`);
  (again ?? keptButton).focus();
};
const showKept = (shown) => {
  keptList.hidden = !shown;
  resultPanels.hidden = shown;
  keptButton.setAttribute("aria-pressed", String(shown));
};
const hideKept = () => {
  if (keptList.contains(document.activeElement)) keptButton.focus();
  showKept(false);
};

// A link is shared through the system's share sheet where the browser has one, else put on the
// clipboard, whose note says whether it took it. A share the person called off is no failure.
const share = (link, copy) => {
  if (!link) return;
  if (!navigator.share) {
    copy();
    return;
  }
  navigator.share({ title: document.title, url: link }).catch((error) => {
    if (error.name === "AbortError") return;
    console.warn("the browser could not share the link:", error.name);
    copy();
  });
};

// What the page does itself, around the core's operations.
const pageOperations = {
  share: () => share(muse.shareLink(), () => muse.copyShareLink()),
  shareKept: (position) => share(muse.keptLink(position), () => muse.copyKeptLink(position)),
  toggleKept: () => showKept(keptList.hidden),
};
const afterwards = {
  generate: () => {
    hideKept();
    panels.forEach((panel) => panel.scrollTo(0, 0));
  },
  showNPCPanel: hideKept,
  showMagicalPanel: hideKept,
  showPlacePanel: hideKept,
  openKept: hideKept,
  red: markTheme,
  blue: markTheme,
  green: markTheme,
};

// Each result row is named by its caption and its value, with the core's separator, as copy
// writes its line, and described by what a tap does.
const resultRows = [...document.querySelectorAll("[data-operation=redraw]")];
const rowLine = (row, separator = muse.captionSeparator()) => {
  const caption = document.getElementById(`${row.dataset.field}Caption`).textContent;
  return `${caption}${separator}${document.getElementById(row.dataset.field).textContent}`;
};
const nameRows = () => {
  const separator = muse.captionSeparator();
  for (const row of resultRows) setChanged(row, "aria-label", rowLine(row, separator));
};

// A screen reader hears what changed where no focus moves, from a polite live region whose text
// is replaced, taken out first so that the same words are heard again: the card after Generate
// or a step back or forward, its lines read as sentences; the row redrawn; the flag's name once
// it has switched, which says the language now shown.
const announcer = document.getElementById("announcer");
const announce = (text) => {
  announcer.textContent = "";
  requestAnimationFrame(() => (announcer.textContent = text));
};
const cardSentences = () => muse.cardText().replaceAll("\n", ". ");
const flagName = document.querySelector("#flagButton [data-caption]");
const spoken = {
  generate: cardSentences,
  back: cardSentences,
  forward: cardSentences,
  redraw: (row) => rowLine(row),
  switchLanguage: () => flagName.textContent,
};

const back = document.getElementById("backButton");
const forward = document.getElementById("forwardButton");
const showState = () => {
  back.disabled = !muse.canGoBack();
  forward.disabled = !muse.canGoForward();
  showLocks();
  showKeptTexts();
  nameRows();
};

// A press that slid further than a drag starts, as far as Qt's default start drag distance
// (QStyleHints::startDragDistance), was a drag, not a tap: the click it ends in does nothing. A
// click from the keyboard has no press.
const DRAG_DISTANCE = 10;
let press = null;
document.addEventListener("pointerdown", (event) => {
  if (event.isPrimary) press = { x: event.clientX, y: event.clientY, dragged: false };
});
document.addEventListener("pointermove", (event) => {
  if (press && event.isPrimary && Math.hypot(event.clientX - press.x, event.clientY - press.y) > DRAG_DISTANCE) press.dragged = true;
});
const dragged = (event) => event.detail > 0 && press?.dragged === true;

// A control runs the operation its data-operation names, on the row its data-field names or
// the kept result its data-position gives.
const operations = new Set(muse.operations());
document.addEventListener("click", (event) => {
  const control = event.target.closest("[data-operation]");
  if (!control || dragged(event)) return;
  const { operation, field, position } = control.dataset;
  const argument = field ?? (position === undefined ? undefined : Number(position));
  if (Object.hasOwn(pageOperations, operation)) pageOperations[operation](argument);
  else if (!operations.has(operation)) return;
  else if (argument === undefined) muse[operation]();
  else muse[operation](argument);
  afterwards[operation]?.(control);
  showState();
  if (spoken[operation]) announce(spoken[operation](control));
});

document.addEventListener("keydown", (event) => {
  if (event.key !== "Escape" || keptList.hidden) return;
  hideKept();
  keptButton.focus();
});

// The address may ask for a result, a link's fragment, or for a card, a home-screen shortcut's
// query; either is read once and then taken off the address, so that a reload starts afresh as
// every start does.
const shortcuts = { character: "showNPCPanel", item: "showMagicalPanel", place: "showPlacePanel" };
const shortcut = shortcuts[new URLSearchParams(location.search).get("open")];
if (location.hash.length > 1) muse.openLink(location.hash);
else if (shortcut) muse[shortcut]();
if (location.hash || location.search) history.replaceState(history.state, "", location.pathname);
showState();

// A horizontal swipe across the card on a touch screen: to the right goes back, to the left
// forward, as pages turn; an upright one still scrolls the card.
const card = document.getElementById("Generator");
let swipeStart = null;
card.addEventListener("pointerdown", (event) => {
  swipeStart = event.pointerType === "touch" && event.isPrimary ? { x: event.clientX, y: event.clientY } : null;
});
card.addEventListener("pointerup", (event) => {
  if (!swipeStart || !event.isPrimary || !keptList.hidden) return;
  const across = event.clientX - swipeStart.x;
  const down = event.clientY - swipeStart.y;
  swipeStart = null;
  if (Math.abs(across) < 48 || Math.abs(across) < 2 * Math.abs(down)) return;
  const step = across > 0 ? "back" : "forward";
  const moves = step === "back" ? muse.canGoBack() : muse.canGoForward();
  muse[step]();
  showState();
  if (moves) announce(spoken[step]());
});
card.addEventListener("pointercancel", () => {
  swipeStart = null;
});

// The result or the list in sight, once taller than its room: which of its edges cut its text,
// and the mark of how much of it shows, and where, beside it.
const scrollMark = document.getElementById("scrollMark");
const scrollers = [...panels, keptList];
const overflows = (scroller) => scroller.checkVisibility() && scroller.scrollHeight > scroller.clientHeight + 1;
const markScroll = () => {
  for (const scroller of scrollers) {
    const cut = [];
    if (overflows(scroller)) {
      if (scroller.scrollTop > 0.5) cut.push("top");
      if (scroller.scrollTop + scroller.clientHeight < scroller.scrollHeight - 0.5) cut.push("bottom");
    }
    if (cut.length > 0) setChanged(scroller, "data-cut", cut.join(" "));
    else if (scroller.hasAttribute("data-cut")) scroller.removeAttribute("data-cut");
  }
  const shown = scrollers.find(overflows);
  if (scrollMark.hidden !== !shown) scrollMark.hidden = !shown;
  if (!shown) return;
  const { clientHeight: room, scrollHeight: whole, scrollTop: top } = shown;
  const offset = shown.getBoundingClientRect().top - card.getBoundingClientRect().top;
  scrollMark.style.top = `${offset + (room * top) / whole}px`;
  scrollMark.style.height = `${(room * room) / whole}px`;
};
card.addEventListener("scroll", markScroll, { capture: true, passive: true });
const scrollerSizes = new ResizeObserver(markScroll);
for (const scroller of scrollers) for (const part of [scroller, ...scroller.children]) scrollerSizes.observe(part);

const tabs = [...document.querySelectorAll("[role=tab]")];
const tabList = document.querySelector("[role=tablist]");

// The tabs' captions take one size in every language, the largest at which the widest of them
// keeps to one line in its tab, so that switching language moves nothing; measured again
// whenever the bar changes size, with the window or the text size.
const tabCaptions = [...tabList.querySelectorAll(".tab-caption")];
const everyTabCaption = tabCaptions.flatMap((caption) => caption.dataset.everyLanguage.split("\n"));
const measure = document.createElement("canvas").getContext("2d");
const fitTabs = () => {
  const tab = getComputedStyle(tabs[0]);
  const icon = tabs[0].querySelector(".icon");
  const beside = tab.flexDirection === "row" ? icon.getBoundingClientRect().width + parseFloat(tab.columnGap) : 0;
  const room = tabs[0].clientWidth - parseFloat(tab.paddingLeft) - parseFloat(tab.paddingRight) - beside;
  const bar = getComputedStyle(tabList);
  measure.font = `${bar.fontWeight} ${bar.fontSize} ${bar.fontFamily}`;
  const widest = Math.max(...everyTabCaption.map((caption) => measure.measureText(caption).width));
  const fit = Math.min(1, room / widest).toFixed(3);
  if (tabList.style.getPropertyValue("--tab-fit") !== fit) tabList.style.setProperty("--tab-fit", fit);
};
new ResizeObserver(fitTabs).observe(tabList);

// The name keeps to one line, smaller where it is wider than its row, as the Qt app's does:
// measured whenever it changes or its row changes size. The row's room and font are read only
// when it changes size (its font grows it too), so that a new name costs no layout of its own.
const nameRow = document.getElementById("NPCnameRow");
const nameLabel = document.getElementById("NPCname");
const nameRoom = { width: 0, font: "" };
const fitName = () => {
  measure.font = nameRoom.font;
  const fit = Math.min(1, (0.97 * nameRoom.width) / Math.max(1, measure.measureText(nameLabel.textContent).width)).toFixed(3);
  if (nameRow.style.getPropertyValue("--name-fit") !== fit) nameRow.style.setProperty("--name-fit", fit);
};
const measureNameRow = () => {
  const row = getComputedStyle(nameRow);
  nameRoom.width = nameRow.clientWidth - parseFloat(row.paddingLeft) - parseFloat(row.paddingRight);
  nameRoom.font = `${row.fontWeight} ${row.fontSize} ${row.fontFamily}`;
  fitName();
};
new ResizeObserver(measureNameRow).observe(nameRow);
new MutationObserver(fitName).observe(nameLabel, { childList: true, characterData: true, subtree: true });
document.fonts.ready.then(() => {
  fitTabs();
  measureNameRow();
});

// The arrow, Home and End keys move between the tabs and open the one they reach.
tabList.addEventListener("keydown", (event) => {
  const current = tabs.indexOf(event.target);
  const next = {
    ArrowLeft: current - 1,
    ArrowRight: current + 1,
    Home: 0,
    End: tabs.length - 1,
  }[event.key];
  if (current < 0 || next === undefined) return;
  event.preventDefault();
  const tab = tabs[(next + tabs.length) % tabs.length];
  tab.focus();
  tab.click();
});

// Caches the whole app for the next visits, with or without a network: once the first frame is
// drawn, since installing fetches every file of the app again while that frame is made.
if ("serviceWorker" in navigator) {
  requestAnimationFrame(() =>
    setTimeout(() => {
      navigator.serviceWorker.register("sw.js").catch((error) => console.warn("offline use unavailable:", error));
    }),
  );
}
