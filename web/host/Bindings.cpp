#include <emscripten/bind.h>

#include <string>

#include "WebHost.h"
#include "host/Host.h"

namespace {

using emscripten::val;
using muse::Host;
using muse::web::WebHost;

// One host for the one page.
WebHost& TheHost() {
  static WebHost host;
  return host;
}

template <void (Host::*Operation)()>
void Run() {
  if (Host* core = TheHost().Core()) (core->*Operation)();
}

template <bool (Host::*Question)() const>
bool Ask() {
  const Host* core = TheHost().Core();
  return core != nullptr && (core->*Question)();
}

void Start() { TheHost().Start(val::global("document")); }

void Redraw(const std::string& label) {
  if (Host* core = TheHost().Core()) core->Redraw(label);
}

struct Operation {
  const char* name;
  void (*run)();
};

// The operations a control of the page runs, by the name its data-operation gives.
constexpr Operation kOperations[]{
    {"showNPCPanel", &Run<&Host::ShowNPCPanel>},
    {"showMagicalPanel", &Run<&Host::ShowMagicalPanel>},
    {"showPlacePanel", &Run<&Host::ShowPlacePanel>},
    {"generate", &Run<&Host::Generate>},
    {"switchLanguage", &Run<&Host::SwitchLanguage>},
    {"red", &Run<&Host::Red>},
    {"blue", &Run<&Host::Blue>},
    {"green", &Run<&Host::Green>},
    {"back", &Run<&Host::Back>},
    {"forward", &Run<&Host::Forward>},
    {"copy", &Run<&Host::Copy>},
};
constexpr const char* kRedraw = "redraw";

// Their names, and that of the redraw, which also takes the label of the row tapped.
val Operations() {
  val names = val::array();
  for (const Operation& operation : kOperations) names.call<void>("push", val(operation.name));
  names.call<void>("push", val(kRedraw));
  return names;
}

}  // namespace

EMSCRIPTEN_BINDINGS(muse) {
  emscripten::function("start", &Start);
  for (const Operation& operation : kOperations)
    emscripten::function(operation.name, operation.run);
  emscripten::function(kRedraw, &Redraw);
  emscripten::function("operations", &Operations);
  emscripten::function("canGoBack", &Ask<&Host::CanGoBack>);
  emscripten::function("canGoForward", &Ask<&Host::CanGoForward>);
}
