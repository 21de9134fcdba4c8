#include <emscripten/bind.h>

#include "WebHost.h"

namespace {

using muse::web::WebHost;

// One host for the one page.
WebHost& TheHost() {
  static WebHost host;
  return host;
}

template <void (WebHost::*Operation)()>
void Run() {
  (TheHost().*Operation)();
}

void Start() { TheHost().Start(emscripten::val::global("document")); }

}  // namespace

// The page binds each control to one of these by name (its data-operation).
EMSCRIPTEN_BINDINGS(muse) {
  emscripten::function("start", &Start);
  emscripten::function("showNPCPanel", &Run<&WebHost::ShowNPCPanel>);
  emscripten::function("showMagicalPanel", &Run<&WebHost::ShowMagicalPanel>);
  emscripten::function("showPlacePanel", &Run<&WebHost::ShowPlacePanel>);
  emscripten::function("generate", &Run<&WebHost::Generate>);
  emscripten::function("switchLanguage", &Run<&WebHost::SwitchLanguage>);
  emscripten::function("red", &Run<&WebHost::Red>);
  emscripten::function("blue", &Run<&WebHost::Blue>);
  emscripten::function("green", &Run<&WebHost::Green>);
}
