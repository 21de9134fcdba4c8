#include <emscripten/bind.h>

#include <cstddef>
#include <string>

#include "JsText.h"
#include "WebHost.h"
#include "content/Records.h"
#include "generation/Field.h"
#include "host/Host.h"
#include "session/CaptionSeparator.h"

namespace {

using emscripten::val;
using muse::Host;
using muse::web::JsText;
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

// An operation on the row whose label is named `label`.
template <void (Host::*Operation)(std::string_view)>
void OnRow(const std::string& label) {
  if (Host* core = TheHost().Core()) (core->*Operation)(label);
}

// An operation on the kept result at `position`, newest first.
template <void (Host::*Operation)(std::size_t)>
void OnKept(int position) {
  Host* core = TheHost().Core();
  if (core != nullptr && position >= 0) (core->*Operation)(static_cast<std::size_t>(position));
}

// A text of the kept result at `position`; empty for none. The texts go to the page as
// JavaScript strings straight from the core's buffers, with no copy in the module.
template <std::string_view (Host::*Text)(std::size_t)>
val KeptText(int position) {
  Host* core = TheHost().Core();
  if (core == nullptr || position < 0) return JsText({});
  return JsText((core->*Text)(static_cast<std::size_t>(position)));
}

void Start() { TheHost().Start(val::global("document")); }

// The labels of the character's locked rows, such as "goal".
val LockedLabels() {
  val labels = val::array();
  const Host* core = TheHost().Core();
  if (core == nullptr) return labels;
  for (const muse::FieldInfo& field : muse::kFieldTable) {
    if (core->Locked(field.label)) labels.call<void>("push", JsText(field.label));
  }
  return labels;
}

int KeptCount() {
  const Host* core = TheHost().Core();
  return core != nullptr ? static_cast<int>(core->KeptCount()) : 0;
}

val ShareLink() {
  Host* core = TheHost().Core();
  return JsText(core != nullptr ? core->ShareLink() : std::string_view());
}

// The open card's text, its lines as copy writes them.
val CardText() {
  Host* core = TheHost().Core();
  return JsText(core != nullptr ? core->session.CopyText() : std::string_view());
}

// What stands between a row's caption and its text in the language shown, as copy writes it.
val CaptionSeparator() {
  const Host* core = TheHost().Core();
  return JsText(muse::CaptionSeparator(core != nullptr && muse::IsFrench(core->store.language)));
}

void OpenLink(const std::string& link) {
  if (Host* core = TheHost().Core()) core->OpenLink(link);
}

template <typename Run>
struct Operation {
  const char* name;
  Run run;
};

// The operations a control of the page runs, by the name its data-operation gives: those of
// the open card, those of the row its data-field names and those of the kept result its
// data-position gives.
constexpr Operation<void (*)()> kOperations[]{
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
    {"keep", &Run<&Host::Keep>},
    {"copyShareLink", &Run<&Host::CopyShareLink>},
};
constexpr Operation<void (*)(const std::string&)> kRowOperations[]{
    {"redraw", &OnRow<&Host::Redraw>},
    {"toggleLock", &OnRow<&Host::ToggleLock>},
};
constexpr Operation<void (*)(int)> kKeptOperations[]{
    {"openKept", &OnKept<&Host::OpenKept>},
    {"copyKept", &OnKept<&Host::CopyKept>},
    {"removeKept", &OnKept<&Host::RemoveKept>},
    {"copyKeptLink", &OnKept<&Host::CopyKeptLink>},
};

// Their names.
val Operations() {
  val names = val::array();
  for (const auto& operation : kOperations) names.call<void>("push", val(operation.name));
  for (const auto& operation : kRowOperations) names.call<void>("push", val(operation.name));
  for (const auto& operation : kKeptOperations) names.call<void>("push", val(operation.name));
  return names;
}

}  // namespace

EMSCRIPTEN_BINDINGS(muse) {
  emscripten::function("start", &Start);
  for (const auto& operation : kOperations) emscripten::function(operation.name, operation.run);
  for (const auto& operation : kRowOperations) emscripten::function(operation.name, operation.run);
  for (const auto& operation : kKeptOperations) emscripten::function(operation.name, operation.run);
  emscripten::function("operations", &Operations);
  emscripten::function("canGoBack", &Ask<&Host::CanGoBack>);
  emscripten::function("canGoForward", &Ask<&Host::CanGoForward>);
  emscripten::function("lockedLabels", &LockedLabels);
  emscripten::function("keptCount", &KeptCount);
  emscripten::function("keptText", &KeptText<&Host::KeptText>);
  emscripten::function("keptLink", &KeptText<&Host::KeptLink>);
  emscripten::function("canShare", &Ask<&Host::CanShare>);
  emscripten::function("shareLink", &ShareLink);
  emscripten::function("openLink", &OpenLink);
  emscripten::function("cardText", &CardText);
  emscripten::function("captionSeparator", &CaptionSeparator);
}
