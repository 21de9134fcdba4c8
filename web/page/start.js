// The page's first script, deferred as main.js is and run just before it, once the page is
// parsed and its style sheet in. It compiles the core's module, once the browser has checked that
// it is the one the build made (a check of the fetch itself, which needs no secure origin), and
// it says on screen why the app could not start: a file that failed to load, a module that
// failed its check, no WebAssembly. main.js instantiates what this has compiled and reports its
// own start here.
{
  const MODULE_INTEGRITY = "{{moduleIntegrity}}";
  let failed = false;

  // Shows the failure screen with the sentence of `reason`, the first one given: a fault that
  // follows from it says less.
  const fail = (reason) => {
    if (failed) return;
    failed = true;
    const screen = document.getElementById("loadFailure");
    for (const sentence of screen.querySelectorAll("[data-reason]")) sentence.hidden = sentence.dataset.reason !== reason;
    screen.dataset.shown = reason;
  };

  // Shows the app in place of the failure screen, unless a failure has shown already: a page
  // without its style sheet or one of its scripts is no app to show.
  const started = () => {
    if (failed) return;
    document.getElementById("app").hidden = false;
    document.getElementById("loadFailure").hidden = true;
  };

  // A style sheet or script of the page that did not load, or that the browser refused: by now a
  // style sheet is in, its rules empty only then, and main.js, its imports included, is still to
  // come.
  if ([...document.querySelectorAll("link[rel=stylesheet]")].some((link) => !link.sheet?.cssRules.length)) fail("files");
  addEventListener(
    "error",
    (event) => {
      if (event.target instanceof HTMLScriptElement) fail("files");
    },
    true,
  );

  // The head asked for the module already; this fetch takes that answer. Compiled as it is read
  // where the host serves it as application/wasm; whole otherwise.
  const compile = (response) =>
    WebAssembly.compileStreaming && response.headers.get("Content-Type")?.split(";")[0].trim() === "application/wasm"
      ? WebAssembly.compileStreaming(response)
      : response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes));
  let core;
  if (typeof WebAssembly !== "object") {
    fail("webassembly");
    core = Promise.reject(new Error("this browser has no WebAssembly"));
  } else {
    core = fetch("muse.wasm", { integrity: MODULE_INTEGRITY }).then(compile);
  }
  core.catch(() => fail("files"));

  window.museStart = { core, fail, started };
}
