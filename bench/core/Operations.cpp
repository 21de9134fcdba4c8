#include "Operations.h"

#include <cstdint>

#include "BenchCore.h"

namespace muse::bench {
namespace {

void Nothing(BenchCore&) {}
void OnNPCPanel(BenchCore& core) { core.host.navigation.ShowNPCPanel(); }
void OnMagicalPanel(BenchCore& core) { core.host.navigation.ShowMagicalPanel(); }
void OnPlacePanel(BenchCore& core) { core.host.navigation.ShowPlacePanel(); }

void Floor(BenchCore& core) {
  const auto& places = core.host.store.Place_List;
  const std::int32_t index = core.random.Range(0, static_cast<std::int32_t>(places.size()));
  core.host.generator.place->SetText(places[static_cast<std::size_t>(index)].name_en);
}

// A full history of the character card, at its newest entry.
void OnFullHistory(BenchCore& core) {
  core.host.navigation.ShowNPCPanel();
  for (std::size_t i = 0; i < Session::kHistoryLength; ++i) core.host.session.Generate();
}

void GenerateAll(BenchCore& core) { core.host.generator.GenerateAll(); }
void Generate(BenchCore& core) { core.host.generator.Generate(); }
void ActualizeText(BenchCore& core) { core.host.generator.ActualizeText(); }
void SwitchLanguage(BenchCore& core) { core.host.store.SwitchLanguage(); }
void StartUpFill(BenchCore& core) { core.FillFreshStore(); }
void RedrawName(BenchCore& core) { core.host.session.Redraw(Field::Name); }
void RedrawGoal(BenchCore& core) { core.host.session.Redraw(Field::Goal); }
void RedrawMagical(BenchCore& core) { core.host.session.Redraw(Field::Magical); }
// One step, back from the newest entry and forward to it again, in turn.
void Walk(BenchCore& core) {
  Session& session = core.host.session;
  session.CanGoForward() ? session.Forward() : session.Back();
}
void Copy(BenchCore& core) { core.host.session.Copy(); }

constexpr Operation kOperations[] = {
    {"floor", Nothing, Floor},
    {"generate_all", Nothing, GenerateAll},
    {"generate_npc", OnNPCPanel, Generate},
    {"generate_magical", OnMagicalPanel, Generate},
    {"generate_place", OnPlacePanel, Generate},
    {"actualize_text", Nothing, ActualizeText},
    {"switch_language", Nothing, SwitchLanguage},
    {"startup_fill", Nothing, StartUpFill},
    {"redraw_name", Nothing, RedrawName},
    {"redraw_goal", Nothing, RedrawGoal},
    {"redraw_magical", Nothing, RedrawMagical},
    {"walk", OnFullHistory, Walk},
    {"copy", Nothing, Copy},
};

}  // namespace

std::span<const Operation> Operations() { return kOperations; }

const Operation* FindOperation(std::string_view name) {
  for (const Operation& operation : kOperations) {
    if (name == operation.name) return &operation;
  }
  return nullptr;
}

}  // namespace muse::bench
