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
// top of its card, the swatch of the theme on screen is marked pressed, and back and forward
// can be used while the open card has a result that way.
const panels = [...document.querySelectorAll("[role=tabpanel]")];
const swatches = [...document.querySelectorAll(".swatch")];
const markTheme = (control) => {
  for (const swatch of swatches) swatch.setAttribute("aria-pressed", String(swatch === control));
};
// The copy's confirmation plays once the clipboard has answered, for the trigger that says how
// ("copied", "copyFailed"), and shows that trigger's message alone. A screen reader hears it,
// a live region, when its text comes: a second note while the first shows would change
// nothing, so the text is taken out and put back on the next frame.
const note = document.getElementById("CopyConfirmation");
const messages = [...note.children];
new MutationObserver(() => {
  const trigger = note.dataset.playing;
  if (!trigger) return;
  note.replaceChildren();
  requestAnimationFrame(() => {
    for (const message of messages) message.hidden = message.dataset.trigger !== trigger;
    note.replaceChildren(...messages);
  });
}).observe(note, { attributeFilter: ["data-playing"] });
const afterwards = {
  generate: () => panels.forEach((panel) => panel.scrollTo(0, 0)),
  red: markTheme,
  blue: markTheme,
  green: markTheme,
};

const back = document.getElementById("backButton");
const forward = document.getElementById("forwardButton");
const showHistory = () => {
  back.disabled = !muse.canGoBack();
  forward.disabled = !muse.canGoForward();
};
showHistory();

const operations = new Set(muse.operations());
document.addEventListener("click", (event) => {
  const control = event.target.closest("[data-operation]");
  const operation = control?.dataset.operation;
  if (!operations.has(operation)) return;
  if (operation === "redraw") muse.redraw(control.dataset.field);
  else muse[operation]();
  afterwards[operation]?.(control);
  showHistory();
});

// A horizontal swipe across the card on a touch screen: to the right goes back, to the left
// forward, as pages turn; an upright one still scrolls the card.
const card = document.getElementById("Generator");
let swipeStart = null;
card.addEventListener("pointerdown", (event) => {
  swipeStart = event.pointerType === "touch" && event.isPrimary ? { x: event.clientX, y: event.clientY } : null;
});
card.addEventListener("pointerup", (event) => {
  if (!swipeStart || !event.isPrimary) return;
  const across = event.clientX - swipeStart.x;
  const down = event.clientY - swipeStart.y;
  swipeStart = null;
  if (Math.abs(across) < 48 || Math.abs(across) < 2 * Math.abs(down)) return;
  if (across > 0) muse.back();
  else muse.forward();
  showHistory();
});
card.addEventListener("pointercancel", () => {
  swipeStart = null;
});

// The arrow, Home and End keys move between the tabs and open the one they reach.
const tabs = [...document.querySelectorAll("[role=tab]")];
document.querySelector("[role=tablist]").addEventListener("keydown", (event) => {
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
