// Turns bytes into a wiring of the screen, faults in the tables and a sequence of taps and
// calls, and checks after each that the core read nothing it should not have.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>

#include "FuzzedScreen.h"
#include "Require.h"
#include "content/tables/Rows.h"
#include "screen/ScreenNames.h"
#include "session/KeptFormat.h"

namespace muse::fuzz {
namespace {

constexpr std::size_t kLists = 8;

// Hands list number `list` of the store, in the order of `Indices`, to `visit`.
template <class Visit>
auto WithList(NPCGenerator& store, std::size_t list, Visit visit) {
  // The row types differ from list to list, so `visit` has to be generic, and it must give the
  // same return type for all of them because the return type is deduced. Number 7 is taken by the
  // default case.
  switch (list) {
    case 0:
      return visit(store.NamePart_List);
    case 1:
      return visit(store.Alignment_List);
    case 2:
      return visit(store.Goal_List);
    case 3:
      return visit(store.How_List);
    case 4:
      return visit(store.Particularity_List);
    case 5:
      return visit(store.ObjectType_List);
    case 6:
      return visit(store.ObjectEnd_List);
    default:
      return visit(store.Place_List);
  }
}

std::size_t ListSize(NPCGenerator& store, std::size_t list) {
  return WithList(store, list, [](const auto& rows) { return rows.size(); });
}

void Clear(NPCGenerator& store, std::size_t list) {
  WithList(store, list, [](auto& rows) { rows.clear(); });
}

// The numbering repeats that of WithList by hand. If the two parted, a bit or byte naming a list
// would clear one list and fill another.
void Fill(NPCGenerator& store, std::size_t list) {
  switch (list) {
    case 0:
      store.AddName();
      break;
    case 1:
      store.AddAlignment();
      break;
    case 2:
      store.AddGoal();
      break;
    case 3:
      store.AddHow();
      break;
    case 4:
      store.AddParticularity();
      break;
    case 5:
      store.AddTypeObjects();
      break;
    case 6:
      store.AddObjectsEnd();
      break;
    default:
      store.AddPlaces();
      break;
  }
}

std::array<std::int32_t, kLists> Indices(const Generator& g) {
  // The three name indices point into one list, so their greatest stands for them when compared
  // with that list's size.
  return {std::max({g.rand_name1, g.rand_name2, g.rand_name3}),
          g.rand_align,
          g.rand_goal,
          g.rand_how,
          g.rand_particularity,
          g.rand_magicalType,
          g.rand_magicalEnd,
          g.rand_place1};
}

using TextSet = std::unordered_set<std::string>;

// Both languages go into one set, so a label passes whichever language was current when it was
// written.
TextSet Texts(std::span<const tables::BilingualRow> rows) {
  TextSet texts;
  for (const auto& row : rows) {
    texts.emplace(row.fr);
    texts.emplace(row.en);
  }
  return texts;
}

TextSet ItemTexts() {
  TextSet texts;
  for (const auto& type : tables::ObjectTypeRows()) {
    // Every type is paired with every ending, but only within a language: a French type followed
    // by an English ending is not in the set and fails the check.
    for (const auto& end : tables::ObjectEndRows()) {
      texts.insert(std::string(type.fr) + " " + std::string(end.fr));
      texts.insert(std::string(type.en) + " " + std::string(end.en));
    }
  }
  return texts;
}

bool IsName(const std::string& name) {
  const bool letters = std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  });
  // An empty name passes, for a label with no name yet, and the test for empty comes before
  // name[0] is read. As all characters are known to be letters here, a first one that is not lower
  // case is a capital.
  return letters && name.size() <= 12 && (name.empty() || !(name[0] >= 'a' && name[0] <= 'z'));
}

// Every text a label may hold: nothing yet, or a row of its own table in one language.
void CheckLabels(testing::MemoryScene& scene) {
  // Static, so the sets, among them the product of item types and endings, are built on the first
  // call and serve all later operations and inputs in the process.
  static const std::array<std::pair<std::string_view, TextSet>, 6> kTexts{{
      {names::kAlignment, Texts(tables::AlignmentRows())},
      {names::kGoal, Texts(tables::GoalRows())},
      {names::kHow, Texts(tables::HowRows())},
      {names::kParticularity, Texts(tables::ParticularityRows())},
      {names::kMagical, ItemTexts()},
      {names::kPlace, Texts(tables::PlaceRows())},
  }};
  for (const auto& [name, texts] : kTexts) {
    testing::MemoryObject* object = scene.Get(name);
    // The fuzzed screen may lack the object or its label, and a label not yet written to may hold
    // any initial text, so these are passed over.
    if (object == nullptr || object->label == nullptr || object->label->writes == 0) continue;
    Require(texts.contains(object->label->text), "a label shows a row of its own table");
  }
  testing::MemoryObject* name = scene.Get(names::kNPCname);
  if (name != nullptr && name->label != nullptr) {
    Require(IsName(name->label->text), "the name is made of syllables");
  }
}

bool Visible(muse::ScreenObject* panel) {
  // The cast is unchecked. It holds because the scene creates its objects as MemoryObject, and the
  // caller has already ruled out null panels.
  return static_cast<testing::MemoryObject*>(panel)->visible;
}

// Checked only when the host could wire every panel.
void CheckPanels(const NavigationManager& navigation) {
  if (!navigation.NPCPanel || !navigation.MagicalPanel || !navigation.PlacePanel) return;
  const std::string& category = navigation.category;
  // Each panel is compared on its own, so a category that is none of the three requires all of
  // them to be hidden.
  Require(Visible(navigation.NPCPanel) == (category == "NPC") &&
              Visible(navigation.MagicalPanel) == (category == "magical") &&
              Visible(navigation.PlacePanel) == (category == "place"),
          "the visible panel is the category's");
}

// Fault reports are deduplicated; only the two lines of a normal start-up may repeat.
void CheckLog(const testing::MemoryLog& log) {
  std::set<std::string> seen;
  for (const auto& line : log.lines) {
    if (line == "generate" || line == "Banner showed !") continue;
    // insert gives false in `second` when the line is already in the set, which is how a repeated
    // report is caught.
    Require(seen.insert(line).second, "each fault is reported once");
  }
}

// A copy reaches the clipboard exactly when there is a text to copy, and is confirmed as the
// clipboard, taking the text or refusing it, answers.
void CheckCopy(Session& session, testing::MemoryClipboard& clipboard, bool places) {
  // A null pointer stays null through the cast. Without a confirmation animator the count below is
  // 0 before and after, and no confirmation is expected.
  auto* confirmation = static_cast<testing::MemoryAnimator*>(session.copyConfirmation);
  const auto confirmations = [&] { return confirmation ? confirmation->fired.size() : 0; };
  const std::size_t copiesBefore = clipboard.texts.size();
  const std::size_t confirmedBefore = confirmations();
  // The answer is chosen before Copy because the checks look at the animator straight after it,
  // with no later step in which an answer could arrive.
  clipboard.places = places;
  session.Copy();
  const std::string expected(session.CopyText());
  const std::size_t copies = clipboard.texts.size() - copiesBefore;
  // No copy at all is accepted too, since the host may have been made without a clipboard. If one
  // was made, it must be a single one, equal to the text and not empty.
  Require(copies == 0 || (copies == 1 && clipboard.texts.back() == expected && !expected.empty()),
          "a copy puts the open card's text on the clipboard");
  const bool confirmed = copies == 1 && confirmation != nullptr;
  Require(confirmations() - confirmedBefore == (confirmed ? 1U : 0U),
          "a copy is confirmed once the clipboard answers, and only then");
  // The last trigger is read only when `confirmed` holds, so `confirmation` is not null and the
  // check before has shown that it fired.
  Require(!confirmed || confirmation->fired.back() ==
                            (places ? names::kCopiedTrigger : names::kCopyFailedTrigger),
          "a copy is confirmed as the clipboard answered");
}

// Gathers the whole drawn state into one value, so that two moments can be compared with ==. An
// index left out here would go unnoticed by the checks of going back and forward and of opening
// links.
std::array<std::int32_t, 11> Selection(const Generator& g) {
  return {g.rand_name1,       g.rand_name2,      g.rand_name3, g.rand_syllab,
          g.rand_align,       g.rand_goal,       g.rand_how,   g.rand_particularity,
          g.rand_magicalType, g.rand_magicalEnd, g.rand_place1};
}

// Back then forward, where back is possible, comes back to the result shown, however it was
// drawn; and back is possible wherever a result was drawn since the start.
void CheckRoundTrip(Host& host) {
  if (!host.session.CanGoBack()) return;
  const auto before = Selection(host.generator);
  host.session.Back();
  // Checked between the two steps: if Back left nothing ahead, Forward could not be expected to
  // restore the selection.
  Require(host.session.CanGoForward(), "after a step back there is a step forward");
  host.session.Forward();
  Require(Selection(host.generator) == before, "back then forward comes back to the result");
}

std::uint8_t Front(FuzzedDataProvider& bytes) {
  // ConsumeBytes takes from the front of the input, while ConsumeIntegral takes from its end.
  // Operations are therefore spelled from the front and the wiring of the screen from the back,
  // and changing one tends to leave the other alone. An exhausted input gives 0.
  const auto taken = bytes.ConsumeBytes<std::uint8_t>(1);
  return taken.empty() ? 0 : taken.front();
}

std::string FrontText(FuzzedDataProvider& bytes) {
  // The length is 0 to 7: a byte of 10 asks for 2 characters. ConsumeBytes returns fewer when the
  // input runs out.
  const std::size_t length = Front(bytes) % 8;
  const auto taken = bytes.ConsumeBytes<char>(length);
  return {taken.begin(), taken.end()};
}

// A text that begins as the format does, so that the reader gets past its first parts, then
// goes on as the bytes spell.
std::string Spelled(FuzzedDataProvider& bytes, std::span<const std::string_view> beginnings) {
  std::string text(beginnings[Front(bytes) % beginnings.size()]);
  // ConsumeRandomLengthString may stop before 48 characters: a backslash followed by anything but
  // another backslash ends the string, so the input itself decides its length.
  text += bytes.ConsumeRandomLengthString(48);
  return text;
}

constexpr std::string_view kLinkBeginnings[]{"",
                                             "#",
                                             "#v1/",
                                             "https://x/#v1/NPC/en/",
                                             "#v1/NPC/fr/1-2-3-",
                                             "#v1/magical/fr/",
                                             "#v1/place/en/"};
constexpr std::string_view kKeptBeginnings[]{"", "{\"version\":1,\"kept\":[",
                                             "{\"version\":1,\"kept\":[[\"NPC\",",
                                             "{\"version\":1,\"kept\":[[\"magical\",1,"};

// A link that reads opens its result in its language and its card; one that does not changes
// nothing.
void CheckOpenLink(Host& host, const std::string& link) {
  // These three are copied before the call, as they are what a link that does not read must leave
  // alone.
  const auto before = Selection(host.generator);
  const std::string language = host.store.language;
  const std::string category = host.navigation.category;
  host.OpenLink(link);
  // The link is read a second time here, apart from OpenLink, and this reading decides which
  // outcome the host is held to.
  const muse::LinkReading reading = muse::ReadLink(link, host.store);
  if (reading.outcome != muse::ReadOutcome::Read) {
    Require(Selection(host.generator) == before && host.store.language == language &&
                host.navigation.category == category,
            "a link that does not read changes nothing");
    return;
  }
  const muse::CardResult& result = reading.shared.result;
  Require(muse::Take(host.generator, result.card) == result.indices,
          "a link that reads shows its result");
  // Both sides are reduced to French or not, so the comparison does not depend on how the language
  // is spelled in the store or in the link.
  Require(muse::IsFrench(host.store.language) == muse::IsFrench(reading.shared.language),
          "a link that reads shows its language");
  Require(host.navigation.category == muse::CategoryOf(result.card),
          "a link that reads opens its card");
}

const muse::KeptResults& Kept(Host& host) { return host.session.kept.Results(); }

// What is written reads back as it was: the open card's result as a link, the kept list as
// its text, whenever what they hold fits the tables as they are now; and what storage holds
// is the list.
void CheckRoundTrips(Host& host, const testing::MemoryStorage& storage, std::string& text) {
  muse::Session& session = host.session;
  if (const auto current = session.Current()) {
    const std::string link(session.LinkTo(*current, "https://x/"));
    const muse::LinkReading reading = muse::ReadLink(link, host.store);
    // The equality works both ways: a result that fits must read, and one that no longer fits, for
    // instance because its list was cleared, must be refused.
    Require((reading.outcome == muse::ReadOutcome::Read) == muse::Fits(host.store, *current),
            "a link reads back exactly when its result fits the tables");
    Require(reading.outcome != muse::ReadOutcome::Read || reading.shared.result == *current,
            "a link reads back as the result it was made of");
  }
  const muse::KeptResults& kept = Kept(host);
  bool fits = true;
  // One entry outside the tables makes the whole list unreadable, so a single misfit turns the
  // expected outcome around for all of it.
  for (std::size_t i = 0; i < kept.Size(); ++i) fits = fits && muse::Fits(host.store, *kept.At(i));
  muse::WriteKept(kept, text);
  muse::KeptResults read;
  const muse::ReadOutcome outcome = muse::ReadKept(text, host.store, read);
  Require((outcome == muse::ReadOutcome::Read) == fits,
          "the kept list reads back exactly when its entries fit the tables");
  // Entries are compared only when all of them fit, since otherwise the reading was refused and
  // `read` has no entries to rely on.
  for (std::size_t i = 0; fits && i < kept.Size(); ++i) {
    Require(*read.At(i) == *kept.At(i), "the kept list reads back as it was");
  }
  // With no save made, the stored text may be one that CheckLoad put there itself, so it says
  // nothing about the list. A list that does not fit could not be read back for the comparison.
  if (!storage.stored || storage.saves == 0 || !fits) return;
  muse::KeptResults stored;
  Require(muse::ReadKept(*storage.stored, host.store, stored) == muse::ReadOutcome::Read &&
              stored.Size() == kept.Size(),
          "storage holds the kept list");
}

// Reads a kept list at start-up: one that reads is the list, and fits the tables; one that
// does not is moved aside and the list starts empty.
void CheckLoad(Host& host, testing::MemoryStorage& storage, const std::string& text) {
  // The text is put into storage directly, as if left by an earlier run, without going through a
  // save. The number of texts set aside is noted before Load so that exactly one more can be
  // required.
  storage.stored = text;
  const std::size_t setAside = storage.setAside.size();
  host.session.kept.Load(host.store);
  muse::KeptResults read;
  // The same text is read independently to learn which outcome Load must have had. A refusal has
  // three visible effects, checked together: an empty list, nothing left in storage, and one more
  // text set aside.
  if (muse::ReadKept(text, host.store, read) != muse::ReadOutcome::Read) {
    Require(Kept(host).Size() == 0 && !storage.stored && storage.setAside.size() == setAside + 1,
            "a kept list that does not read is moved aside and the list starts empty");
    return;
  }
  Require(Kept(host).Size() == read.Size(), "a kept list that reads is the list");
  for (std::size_t i = 0; i < read.Size(); ++i) {
    Require(muse::Fits(host.store, *Kept(host).At(i)), "a kept list that reads fits the tables");
  }
}

// A locked field is left as it was by Generate.
void CheckLockedGenerate(Host& host) {
  // A full copy of the generator, so that fields can be compared after the draw without knowing
  // beforehand which are locked.
  const Generator before = host.generator;
  host.session.Generate();
  for (const muse::FieldInfo& field : muse::kFieldTable) {
    if (!host.session.Locked(field.field)) continue;
    // A field may own several indices, and each is reached through a pointer to member, so a field
    // added to the table is checked here without new code.
    for (const muse::SelectionIndex& index : field.indices) {
      Require(before.*index.member == host.generator.*index.member,
              "Generate leaves a locked field as it was");
    }
  }
}

// The kept list, the links and the locks, or the store's start-up; false for the start-up.
bool KeepShareOrLock(Host& host, FuzzedScreen& screen, FuzzedDataProvider& bytes,
                     std::string& text) {
  muse::Session& session = host.session;
  // A second byte picks one of ten actions. 0, which is also what an exhausted input gives, has no
  // case of its own and falls to the default.
  switch (Front(bytes) % 10) {
    case 1:
      session.ToggleLock(muse::kFields[Front(bytes) % muse::kFields.size()]);
      return true;
    case 2:
      host.Keep();
      return true;
    case 3:
      // Positions run from 0 to 3 whatever the size of the list, so At is also asked for entries
      // that do not exist and answers those with null.
      if (const muse::CardResult* kept = Kept(host).At(Front(bytes) % 4)) {
        // Copied by value, so that Open and Fits judge the same entry without relying on a pointer
        // into the list while Open runs.
        const muse::CardResult entry = *kept;
        Require(session.Open(entry) == muse::Fits(host.store, entry),
                "a kept result opens exactly when it fits the tables");
      }
      return true;
    case 4:
      host.RemoveKept(Front(bytes) % 4);
      return true;
    case 5:
      CheckOpenLink(host, Spelled(bytes, kLinkBeginnings));
      return true;
    case 6:
      // Without storage in the host, Load could not see the text placed for it, and the
      // expectations of CheckLoad would not apply.
      if (screen.HasStorage()) CheckLoad(host, screen.storage, Spelled(bytes, kKeptBeginnings));
      return true;
    case 7:
      CheckRoundTrips(host, screen.storage, text);
      return true;
    case 8:
      // A switch, not a single refusal: the setting lasts until this action comes up again, so
      // saves before and after it can meet different answers.
      screen.storage.refuses = !screen.storage.refuses;
      return true;
    case 9: {
      // The position may lie past the end of the list. The results are dropped, as the aim is only
      // that these calls cope with any position.
      const std::size_t position = Front(bytes) % 4;
      host.KeptText(position);
      host.CopyKept(position);
      host.CopyKeptLink(position);
      host.CopyShareLink();
      return true;
    }
    default:
      host.store.OnStart();
      return false;
  }
}

}  // namespace
}  // namespace muse::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace muse::fuzz;
  FuzzedDataProvider bytes(data, size);
  FuzzedScreen screen(bytes);
  const auto clearedLists = bytes.ConsumeIntegral<std::uint8_t>();
  const auto doubledLists = bytes.ConsumeIntegral<std::uint8_t>();

  auto host = screen.MakeHost();
  host->Run();
  // The core draws an index below a list's size at the time; lists may shrink only later.
  std::array<std::size_t, kLists> largest{};
  const auto track = [&] {
    for (std::size_t list = 0; list < kLists; ++list) {
      // The maximum never goes down, because an index stays in the generator after its list
      // shrinks. With 20 rows recorded and the list then cleared, an index of 12 still passes,
      // while 20 fails.
      largest[list] = std::max(largest[list], ListSize(host->store, list));
    }
  };
  // Recorded before the lists are altered, since an index drawn during Run belongs to the sizes of
  // that moment.
  track();
  for (std::size_t list = 0; list < kLists; ++list) {
    // Clearing comes first, so a list with both bits set ends with one filling alone. With only
    // the second bit the rows are added to those it had, and with only the first it ends empty.
    if (clearedLists & (1U << list)) Clear(host->store, list);
    if (doubledLists & (1U << list)) Fill(host->store, list);
  }
  track();

  // Lives outside the loop and is lent to each CheckRoundTrips, so a later, shorter list is
  // written to a string that held a longer one.
  std::string text;
  // The loop ends because every pass takes at least the operation's byte from the input.
  while (bytes.remaining_bytes() > 0) {
    // Gives 0 to 27, where 27 is the default case: a byte of 55 leads there and 28 leads back to
    // 0. Adding a case means raising this number, which also changes what existing inputs spell.
    const std::uint8_t op = Front(bytes) % 28;
    bool startedStore = false;
    switch (op) {
      case 0:
        host->navigation.ShowNPCPanel();
        break;
      case 1:
        host->navigation.ShowMagicalPanel();
        break;
      case 2:
        host->navigation.ShowPlacePanel();
        break;
      case 3:
        host->generator.Generate();
        break;
      case 4:
        host->generator.GenerateAll();
        break;
      case 5:
        host->generator.GenerateNPC();
        break;
      case 6:
        host->generator.GenerateMagical();
        break;
      case 7:
        host->generator.GeneratePlace();
        break;
      case 8:
        host->generator.ActualizeText();
        break;
      case 9:
        host->generator.MakeGlow();
        break;
      case 10:
        host->store.SwitchLanguage();
        break;
      case 11:
        host->store.ActualizeLanguage();
        break;
      case 12:
        host->themes.Red();
        break;
      case 13:
        host->themes.Blue();
        break;
      case 14:
        host->themes.Green();
        break;
      case 15:
        host->ads.RequestBanner();
        break;
      case 16:
        host->store.language = FrontText(bytes);
        break;
      case 17:
        host->navigation.category = FrontText(bytes);
        break;
      case 18:
        Clear(host->store, Front(bytes) % kLists);
        break;
      case 19:
        Fill(host->store, Front(bytes) % kLists);
        break;
      case 20:
        host->navigation.OnStart();
        break;
      case 21:
        host->session.Redraw(muse::kFields[Front(bytes) % muse::kFields.size()]);
        break;
      case 22:
        host->session.Back();
        break;
      case 23:
        host->session.Forward();
        break;
      case 24:
        CheckCopy(host->session, screen.clipboard, Front(bytes) % 2 == 0);
        break;
      case 25:
        CheckRoundTrip(*host);
        break;
      case 26:
        CheckLockedGenerate(*host);
        break;
      default:
        // The result is inverted: KeepShareOrLock returns false only when it ran the store's
        // start-up, and that run has to be followed by the language check below.
        startedStore = !KeepShareOrLock(*host, screen, bytes, text);
        break;
    }
    // Runs before the indices are checked, so that rows added by this operation count towards the
    // sizes.
    track();

    const auto indices = Indices(host->generator);
    for (std::size_t list = 0; list < kLists; ++list) {
      // The sign is tested first, as a negative index would turn into a huge number in the cast.
      // Index 0 passes even for a list that never had a row.
      Require(indices[list] >= 0 &&
                  (indices[list] == 0 || static_cast<std::size_t>(indices[list]) < largest[list]),
              "every index was drawn inside its list");
    }
    const auto syllables = host->generator.rand_syllab;
    Require(syllables == 0 || syllables == 2 || syllables == 3, "a name has 2 or 3 syllables");
    // Checked only after these operations, because operation 16 puts arbitrary text into the
    // language and it may stay there until one of them runs.
    if (op == 10 || op == 11 || startedStore) {
      Require(host->store.language == "en" || host->store.language == "fr",
              "a language operation leaves \"en\" or \"fr\"");
    }
    // Operation 17 rewrites the category without touching a panel, so the two need to agree only
    // after an operation that shows one.
    if (op <= 2 || op == 20) CheckPanels(host->navigation);
    CheckLabels(screen.scene);
  }
  CheckLog(screen.log);
  return 0;
}
