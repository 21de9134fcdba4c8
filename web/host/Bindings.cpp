#include <emscripten/bind.h>

#include <string>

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

void Redraw(const std::string& label) { TheHost().Redraw(label); }

bool CanGoBack() { return TheHost().CanGoBack(); }

bool CanGoForward() { return TheHost().CanGoForward(); }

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
  emscripten::function("redraw", &Redraw);
  emscripten::function("back", &Run<&WebHost::Back>);
  emscripten::function("forward", &Run<&WebHost::Forward>);
  emscripten::function("copy", &Run<&WebHost::Copy>);
  emscripten::function("canGoBack", &CanGoBack);
  emscripten::function("canGoForward", &CanGoForward);
}
