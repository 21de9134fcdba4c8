/*
 * Defines the operations that the benchmark and the driver repeat, each as a name, a preparation
 * and a step to run. The preparation brings a started core into the state the step needs, such as
 * an open panel or a full history. The step then runs many times on that same core, so what one
 * run changes is where the next one begins. Callers reach the table as a whole or look up one
 * entry by name.
 */
#include "Operations.h"

#include <cstdint>

#include "BenchCore.h"
#include "session/KeptFormat.h"

namespace muse::bench {
namespace {

void Nothing(BenchCore&) {}
void OnNPCPanel(BenchCore& core) { core.host.navigation.ShowNPCPanel(); }
void OnMagicalPanel(BenchCore& core) { core.host.navigation.ShowMagicalPanel(); }
void OnPlacePanel(BenchCore& core) { core.host.navigation.ShowPlacePanel(); }

void Floor(BenchCore& core) {
  const auto& places = core.host.store.Place_List;
  // The index goes straight into the list, so this relies on Range leaving out its upper bound:
  // with 40 places, 0 to 39.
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
// Called on the session, where LockedCharacter sets its locks, and not on the generator as
// Generate is.
void SessionGenerate(BenchCore& core) { core.host.session.Generate(); }
void ActualizeText(BenchCore& core) { core.host.generator.ActualizeText(); }
void SwitchLanguage(BenchCore& core) { core.host.store.SwitchLanguage(); }
// From the second run on, this also pays for destroying the store of the run before.
void StartUpFill(BenchCore& core) { core.FillFreshStore(); }
void RedrawName(BenchCore& core) { core.host.session.Redraw(Field::Name); }
void RedrawGoal(BenchCore& core) { core.host.session.Redraw(Field::Goal); }
void RedrawMagical(BenchCore& core) { core.host.session.Redraw(Field::Magical); }
// One step, back from the newest entry and forward to it again, in turn.
void Walk(BenchCore& core) {
  Session& session = core.host.session;
  // At the newest entry there is nothing ahead, so the step goes back; the next one can go
  // forward. Two runs end where they began, so no number of runs walks off the history.
  session.CanGoForward() ? session.Forward() : session.Back();
}
void Copy(BenchCore& core) { core.host.session.Copy(); }

constexpr std::string_view kAddress = "https://example.org/muse/";

// Two of the character's fields locked, as a game master who likes the goal and its how.
void LockedCharacter(BenchCore& core) {
  core.host.navigation.ShowNPCPanel();
  core.host.session.ToggleLock(Field::Goal);
  core.host.session.ToggleLock(Field::How);
}

// A full list of characters, with the place card open.
void FullKeptList(BenchCore& core) {
  for (std::size_t i = 0; i < KeptResults::kCapacity; ++i) {
    core.host.generator.GenerateNPC();
    core.host.session.kept.Keep({Card::Character, Take(core.host.generator, Card::Character)});
  }
  // Keep steps the place's index, so the place card has to be the open one when its runs begin.
  core.host.navigation.ShowPlacePanel();
}

// The next place in turn, kept: the list is searched, its entries move down one, and the list
// is written for storage.
void Keep(BenchCore& core) {
  const auto places = static_cast<std::int32_t>(core.host.store.Place_List.size());
  // Wraps at the end of the list: with 40 places, 39 is followed by (39 + 1) % 40 = 0. The list
  // must not be empty, as the remainder by 0 is undefined.
  core.host.generator.rand_place1 = (core.host.generator.rand_place1 + 1) % places;
  core.host.session.Keep();
}
void WriteKeptList(BenchCore& core) { WriteKept(core.host.session.kept.Results(), core.text); }
void EncodeLink(BenchCore& core) {
  const auto current = core.host.session.Current();
  // assign reuses the capacity that core.text already has, so once a link has been written,
  // another of the same length needs no new buffer here.
  if (current) core.text.assign(core.host.session.LinkTo(*current, kAddress));
}
void DecodeLink(BenchCore& core) {
  const LinkReading reading =
      ReadLink("https://example.org/muse/#v1/NPC/en/12-10-48-2-3-1-1-0", core.host.store);
  // Storing one decoded index in the core puts the reading to use beyond this function.
  core.host.generator.rand_align = reading.shared.result.indices[4];
}

// Entries may share a step and differ only in preparation: the three panel entries all run
// Generate. Names must stay unique, since a lookup stops at the first match.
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
    {"lock_generate", LockedCharacter, SessionGenerate},
    {"keep", FullKeptList, Keep},
    {"write_kept", FullKeptList, WriteKeptList},
    {"encode_link", OnNPCPanel, EncodeLink},
    {"decode_link", Nothing, DecodeLink},
};

}  // namespace

// The table is static, so the span and the pointers from FindOperation stay valid for the whole
// run.
std::span<const Operation> Operations() { return kOperations; }

const Operation* FindOperation(std::string_view name) {
  for (const Operation& operation : kOperations) {
    if (name == operation.name) return &operation;
  }
  // An unknown name gives null, which the driver answers with its usage line.
  return nullptr;
}

}  // namespace muse::bench
