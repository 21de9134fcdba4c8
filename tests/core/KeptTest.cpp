/*
 * Covers kept results from the in-memory list up to the host: keeping, removing, opening, copying,
 * storing and reading back. The list is newest first, while its stored text is written oldest
 * first, so reading it in file order rebuilds the same list. Results are held as table indices,
 * which lets them be shown in whichever language is current. A change counts only once storage has
 * accepted it, and text that cannot be read is moved aside before a new list may replace it. The
 * fixture keeps one screen, and so one storage, across restarts of the host.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "StandardScreen.h"
#include "session/KeptFormat.h"

namespace muse::testing {
namespace {

// Builds the shortest kind of result, a card with one index, so list tests can tell entries apart
// by a single number.
CardResult Place(std::int32_t place) { return {Card::Place, {place}}; }

// Copies the list, newest first, so that a whole order can be compared at once. At returns a
// pointer that is null past the end; the loop stays below Size, so the dereference is valid.
std::vector<CardResult> Entries(const KeptResults& kept) {
  std::vector<CardResult> entries;
  for (std::size_t i = 0; i < kept.Size(); ++i) entries.push_back(*kept.At(i));
  return entries;
}

TEST(KeptResults, AreNewestFirstAndKeepingOneAgainMovesItToTheTop) {
  KeptResults kept;
  EXPECT_EQ(kept.Keep(Place(1)), KeepOutcome::Added);
  EXPECT_EQ(kept.Keep({Card::Item, {1, 2}}), KeepOutcome::Added);
  EXPECT_EQ(kept.Keep(Place(3)), KeepOutcome::Added);
  EXPECT_EQ(Entries(kept), (std::vector<CardResult>{Place(3), {Card::Item, {1, 2}}, Place(1)}));

  // Keeping an equal result again moves the entry instead of adding a second one. Equality covers
  // the card and the order of the indices, so items {1, 2} and {2, 1} are different results.
  EXPECT_EQ(kept.Keep(Place(1)), KeepOutcome::MovedToTop);
  EXPECT_EQ(Entries(kept), (std::vector<CardResult>{Place(1), Place(3), {Card::Item, {1, 2}}}));
  EXPECT_EQ(kept.Keep({Card::Item, {2, 1}}), KeepOutcome::Added) << "another result";
  EXPECT_EQ(kept.Keep({Card::Character, {1}}), KeepOutcome::Added) << "another card";
  EXPECT_EQ(kept.Size(), 5U);
  EXPECT_EQ(kept.At(5), nullptr);
}

TEST(KeptResults, KeepAtMostFiveHundredAndSayWhenTheOldestGoes) {
  KeptResults kept;
  for (std::int32_t i = 0; i < 500; ++i) ASSERT_EQ(kept.Keep(Place(i)), KeepOutcome::Added);
  EXPECT_EQ(kept.Keep(Place(499)), KeepOutcome::MovedToTop) << "a full list moves without loss";
  // After this move 1 is the oldest entry, not 0. Keeping 500 therefore drops 1 and leaves 2 at
  // the last position, 499.
  EXPECT_EQ(kept.Keep(Place(0)), KeepOutcome::MovedToTop);
  EXPECT_EQ(kept.Size(), 500U);

  // Only a new result on a full list costs an entry; the two moves above kept the size at 500
  // without a loss.
  EXPECT_EQ(kept.Keep(Place(500)), KeepOutcome::DroppedOldest);
  EXPECT_EQ(kept.Size(), 500U);
  EXPECT_EQ(*kept.At(0), Place(500));
  EXPECT_EQ(*kept.At(1), Place(0));
  EXPECT_EQ(*kept.At(499), Place(2)) << "1 was the oldest";
  for (std::size_t i = 0; i < kept.Size(); ++i) EXPECT_NE(*kept.At(i), Place(1));
}

TEST(KeptResults, RemoveTakesOutOneEntryAndKeepsTheOrder) {
  KeptResults kept;
  for (std::int32_t i = 1; i <= 4; ++i) kept.Keep(Place(i));
  // The list is 4, 3, 2, 1 here, so position 1 removes the 3. Positions count from the newest and
  // shift after a removal: the second Remove(2) finds two entries left and returns false.
  EXPECT_TRUE(kept.Remove(1));
  EXPECT_EQ(Entries(kept), (std::vector<CardResult>{Place(4), Place(2), Place(1)}));
  EXPECT_TRUE(kept.Remove(2));
  EXPECT_FALSE(kept.Remove(2));
  EXPECT_TRUE(kept.Remove(0));
  EXPECT_EQ(Entries(kept), std::vector<CardResult>{Place(2)});
  EXPECT_EQ(kept.Keep(Place(4)), KeepOutcome::Added) << "a removed result is kept anew";
}

// A started core whose start-up drew Motri, Evil, "To spread the good word", Muscle,
// "Strange hat", "The Bracelet of Death" and "A turbulent river".
class KeepTest : public ::testing::Test {
 protected:
  KeepTest() { Start(); }

  // Starts the app anew on the same device.
  void Start() {
    host = screen.MakeHost();
    screen.random.Push({12, 10, 48, 2, 3, 1, 1, 0, 1, 1, 2});
    // Notices are cleared before Run, so those raised while loading the stored list stay visible
    // to the test. Scene events are cleared after Run, so they hold just what the test itself
    // causes.
    screen.Object("Notice").animator->fired.clear();
    host->Run();
    screen.scene.events.clear();
  }
  const std::string& Text(std::string_view name) { return screen.scene.Text(name); }
  const KeptResults& Kept() const { return host->session.kept.Results(); }
  const std::vector<std::string>& Notices() { return screen.Object("Notice").animator->fired; }

  // The screen outlives each host and carries the storage from one start to the next, which is how
  // Start imitates a restart on the same device.
  StandardScreen screen;
  std::unique_ptr<Host> host;
};

// The result drawn at start-up: syllables 12, 10 and 48, a count of 2, then alignment 3, goal 1,
// how 1 and particularity 0. The unused third syllable is part of the result and is stored too.
constexpr CardResult kMotri{Card::Character, {12, 10, 48, 2, 3, 1, 1, 0}};

TEST_F(KeepTest, KeepsTheOpenCardsResultOnTheDeviceAsIndices) {
  host->Keep();
  host->navigation.ShowMagicalPanel();
  // The switch to French between the two keeps leaves no trace in the stored text, since just
  // indices are written.
  host->store.SwitchLanguage();
  host->Keep();
  EXPECT_EQ(Entries(Kept()), (std::vector<CardResult>{{Card::Item, {1, 1}}, kMotri}));
  EXPECT_EQ(screen.storage.stored,
            "{\"version\":1,\"kept\":[\n[\"NPC\",12,10,48,2,3,1,1,0],\n[\"magical\",1,1]\n]}\n");
  EXPECT_EQ(Notices(), (std::vector<std::string>{"kept", "kept"}));

  // A category that names no card gives nothing to keep, so neither the list nor the number of
  // saves changes.
  host->navigation.category = "tavern";
  host->Keep();
  EXPECT_EQ(Kept().Size(), 2U);
  EXPECT_EQ(screen.storage.saves, 2);
}

TEST_F(KeepTest, AFullListDropsItsOldestAndSaysSo) {
  host->navigation.ShowPlacePanel();
  // Fills the list beneath the host. The pair i % 132 and i / 132 is different for each i, for
  // example 133 gives {1, 1}, so no entry is merged with an earlier one.
  for (std::int32_t i = 0; i < 500; ++i) {
    host->session.kept.Keep({Card::Character, {i % 132, i / 132, 0, 2}});
  }
  host->Keep();
  EXPECT_EQ(Notices().back(), "oldestDropped");
  EXPECT_EQ(Kept().Size(), 500U);
  EXPECT_EQ(*Kept().At(0), Place(2));
  // The entry for i = 0 was the oldest and is gone, which leaves i = 1, stored as {1, 0, 0, 2}, at
  // the end.
  EXPECT_EQ(*Kept().At(499), (CardResult{Card::Character, {1, 0, 0, 2}}));
  host->Keep();
  EXPECT_EQ(Notices().back(), "kept") << "moved to the top, nothing dropped";
}

TEST_F(KeepTest, WhereStorageRefusesNothingChangesAndTheNoticeSaysSo) {
  host->Keep();
  const std::optional<std::string> stored = screen.storage.stored;
  // With saving refused, both a keep and a removal must leave the list in memory as it was.
  // Otherwise the list shown would differ from what a restart loads.
  screen.storage.refuses = true;
  host->navigation.ShowPlacePanel();
  host->Keep();
  EXPECT_EQ(Entries(Kept()), std::vector<CardResult>{kMotri});
  host->RemoveKept(0);
  EXPECT_EQ(Entries(Kept()), std::vector<CardResult>{kMotri});
  EXPECT_EQ(screen.storage.stored, stored);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"kept", "storageRefused", "storageRefused"}));

  screen.storage.refuses = false;
  // The same removal goes through once storage accepts it, and the empty list is written as a
  // complete document.
  host->RemoveKept(0);
  EXPECT_EQ(Kept().Size(), 0U);
  EXPECT_EQ(screen.storage.stored, "{\"version\":1,\"kept\":[\n]}\n");
}

TEST_F(KeepTest, TheKeptResultsAreThereAfterARestart) {
  host->Keep();
  host->navigation.ShowPlacePanel();
  host->Keep();
  Start();
  EXPECT_EQ(Entries(Kept()), (std::vector<CardResult>{Place(2), kMotri}));
  // Start clears the notices first, so an empty list here means that loading good data raises
  // none.
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(host->navigation.category, "NPC") << "kept results change nothing of a start";
}

TEST_F(KeepTest, WhatCannotBeReadIsMovedAsideAndTheListStartsEmpty) {
  // The first round stores text that is cut short; the second makes storage report the text as
  // unreadable. Both must end the same way, with the text set aside, an empty list and a notice.
  for (const bool unreadable : {false, true}) {
    screen.storage.stored = "{\"version\":1,\"kept\":[[\"NPC\",1,2";
    screen.storage.unreadable = unreadable;
    screen.storage.setAside.clear();
    Start();
    EXPECT_EQ(Kept().Size(), 0U);
    EXPECT_EQ(Notices(), std::vector<std::string>{"keptUnreadable"});
    EXPECT_EQ(screen.storage.setAside,
              std::vector<std::string>{"{\"version\":1,\"kept\":[[\"NPC\",1,2"});
    // Keeping works again because the old text was moved out of the way. This save must not touch
    // the copy that was set aside.
    host->Keep();
    EXPECT_EQ(Entries(Kept()), std::vector<CardResult>{kMotri});
    EXPECT_EQ(screen.storage.setAside.size(), 1U) << "what was moved aside stays";
  }
}

TEST_F(KeepTest, WhatCannotBeMovedAsideIsNeverOverwritten) {
  screen.storage.stored = "{\"version\":7}";
  // When the old text can be neither read nor moved, later saves are refused as well. The first
  // notice comes from the start and the second from the attempt to keep.
  screen.storage.movesAside = false;
  Start();
  host->Keep();
  EXPECT_EQ(screen.storage.stored, "{\"version\":7}");
  EXPECT_EQ(Kept().Size(), 0U);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"keptStuck", "storageRefused"}));
}

// Opened from any card, a kept result becomes its own card's current result, in the language of
// the moment, a step of that card's history, and its card opens.
TEST_F(KeepTest, OpenShowsAKeptResultInTheLanguageOfTheMomentAsANewEntry) {
  host->Keep();
  // Eight numbers cover a character, because Generate on the host draws just for the open card.
  // This puts Malo in the history after Motri.
  screen.random.Push({0, 1, 0, 2, 4, 10, 7, 4});
  host->Generate();
  host->store.SwitchLanguage();
  host->navigation.ShowPlacePanel();
  screen.scene.events.clear();

  host->OpenKept(0);
  EXPECT_EQ(host->navigation.category, "NPC");
  EXPECT_EQ(Text("NPCname"), "Motri");
  // The result was kept in English but appears in French, because its indices are looked up again
  // in the current language.
  EXPECT_EQ(Text("alignment"), "Mauvais");
  EXPECT_EQ(Text("particularity"), "Drôle de couvre-chef");
  // Opening a character leaves the other cards' results alone; the place is still the one drawn at
  // start-up.
  EXPECT_EQ(Text("place"), "Une rivière agitée");
  EXPECT_EQ(screen.scene.events,
            (Events{"ResultGlow: fire glow", "FlagGlow: fire glow", "NPCPanel: show",
                    "MagicalPanel: hide", "PlacePanel: hide"}));

  // The history is now Motri, Malo, Motri. The opened result is its newest step, so there is no
  // way forward, and two steps back reach the start.
  EXPECT_FALSE(host->CanGoForward());
  host->Back();
  EXPECT_EQ(Text("NPCname"), "Malo");
  host->Back();
  EXPECT_EQ(Text("NPCname"), "Motri");
  EXPECT_FALSE(host->CanGoBack());
  host->OpenKept(1);
  EXPECT_EQ(Text("NPCname"), "Motri") << "past the oldest, nothing opens";
}

TEST_F(KeepTest, AResultThatDoesNotFitTheTablesIsNotOpened) {
  Session& session = host->session;
  const int writes = screen.Object("NPCname").label->writes;
  // The syllable count may be 2 or 3, so 4 is refused; place rows run from 0 to 59, so 60 is
  // refused. Checking happens before anything is shown, hence the unchanged write count.
  EXPECT_FALSE(session.Open({Card::Character, {12, 10, 48, 4, 3, 1, 1, 0}}));
  EXPECT_FALSE(session.Open({Card::Place, {60}}));
  EXPECT_FALSE(session.Open({Card::Place, {2, 1}})) << "a place holds one index";
  EXPECT_EQ(screen.log.lines.back(), "a result to open does not fit the tables: nothing opened");
  EXPECT_EQ(screen.Object("NPCname").label->writes, writes);
  EXPECT_EQ(Text("place"), "A turbulent river");
}

// Each entry is shown, and copied, as its card's copy, in the language of the moment.
TEST_F(KeepTest, AKeptResultsTextIsItsCardsCopyInTheLanguageOfTheMoment) {
  host->Keep();
  host->navigation.ShowMagicalPanel();
  host->Keep();
  host->store.SwitchLanguage();
  EXPECT_EQ(host->KeptCount(), 2U);
  EXPECT_EQ(host->KeptText(0), "Objet magique\u00a0: Le Bracelet de la Mort");
  EXPECT_EQ(host->KeptText(1),
            "Motri\nAlignement\u00a0: Mauvais\nObjectif\u00a0: Répandre la bonne parole\n"
            "Moyen\u00a0: Force\nParticularité\u00a0: Drôle de couvre-chef");
  // Two results are kept, so position 2 is past the end and gives an empty text.
  EXPECT_EQ(host->KeptText(2), "");
  host->CopyKept(1);
  EXPECT_EQ(screen.clipboard.texts, std::vector<std::string>{std::string(host->KeptText(1))});
  EXPECT_EQ(screen.Object("CopyConfirmation").animator->fired, std::vector<std::string>{"copied"});
}

TEST_F(KeepTest, TheListIsWrittenAsVersionedIndicesOldestFirstAndReadBack) {
  KeptResults kept;
  kept.Keep(kMotri);
  // 36 is the last item type and 59 the last place, so the round trip also covers indices at the
  // end of a table.
  kept.Keep({Card::Item, {36, 50}});
  kept.Keep(Place(59));
  std::string text;
  WriteKept(kept, text);
  EXPECT_EQ(text,
            "{\"version\":1,\"kept\":[\n"
            "[\"NPC\",12,10,48,2,3,1,1,0],\n"
            "[\"magical\",36,50],\n"
            "[\"place\",59]\n"
            "]}\n");

  KeptResults read;
  EXPECT_EQ(ReadKept(text, host->store, read), ReadOutcome::Read);
  EXPECT_EQ(Entries(read), Entries(kept));

  KeptResults empty;
  WriteKept(empty, text);
  // The entry kept beforehand must be gone after the read: a successful read replaces the list
  // instead of adding to it. The text variable is reused as well, so WriteKept has to overwrite
  // what it held.
  read.Keep(Place(1));
  EXPECT_EQ(ReadKept(text, host->store, read), ReadOutcome::Read);
  EXPECT_EQ(read.Size(), 0U);
}

TEST_F(KeepTest, AFullListReadsBackAsItWas) {
  KeptResults kept;
  for (std::int32_t i = 0; i < 500; ++i) {
    // Each index stays within its table, so size is the one thing under test. For i = 499 the
    // entry is {103, 3, 0, 3, 2, 4, 0, 0}.
    kept.Keep({Card::Character, {i % 132, i / 132, 0, 2 + i % 2, i % 7, i % 99, 0, 0}});
  }
  std::string text;
  WriteKept(kept, text);
  KeptResults read;
  ASSERT_EQ(ReadKept(text, host->store, read), ReadOutcome::Read);
  EXPECT_EQ(Entries(read), Entries(kept));
}

TEST_F(KeepTest, SpacesBetweenThePartsAreRead) {
  KeptResults read;
  EXPECT_EQ(ReadKept(" {\r\n \"version\" : 1 ,\t\"kept\" : [ [ \"place\" , 3 ] , "
                     "[\"magical\",1,2] ] }\n\n",
                     host->store, read),
            ReadOutcome::Read);
  // The place comes first in the text and is therefore the older entry, so it ends up last in the
  // list.
  EXPECT_EQ(Entries(read), (std::vector<CardResult>{{Card::Item, {1, 2}}, Place(3)}));
}

// One faulty text and the outcome it must give. Malformed covers a wrong shape, UnknownVersion a
// whole number other than 1 as version, and OutOfRange a well-formed entry whose indices miss the
// tables.
struct CorruptCase {
  const char* what;
  std::string text;
  ReadOutcome outcome;

  friend void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.what; }
};

// Builds a document with one entry more than a list holds. The pairs differ and stay within the
// tables, up to {19, 13} for i = 500, so the count is the only fault. The last entry gets the
// closing brackets instead of a comma.
std::string FiveHundredAndOne() {
  std::string text = "{\"version\":1,\"kept\":[";
  for (int i = 0; i < 501; ++i) {
    text += "[\"magical\"," + std::to_string(i % 37) + "," + std::to_string(i / 37) + "]";
    text += i < 500 ? "," : "]}";
  }
  return text;
}

// Reading needs the filled tables of the store to check indices, which is why the cases run on the
// started fixture.
class CorruptKeptTest : public KeepTest, public ::testing::WithParamInterface<CorruptCase> {};

INSTANTIATE_TEST_SUITE_P(
    EachFault, CorruptKeptTest,
    ::testing::Values(
        CorruptCase{"empty", "", ReadOutcome::Malformed},
        CorruptCase{"another document", "{}", ReadOutcome::Malformed},
        CorruptCase{"not json", "NPC 12 10 48", ReadOutcome::Malformed},
        CorruptCase{"cut short", "{\"version\":1,\"kept\":[[\"place\",3]", ReadOutcome::Malformed},
        CorruptCase{"cut in an entry", "{\"version\":1,\"kept\":[[\"NPC\",1,2",
                    ReadOutcome::Malformed},
        CorruptCase{"a newer version", "{\"version\":2,\"kept\":[]}", ReadOutcome::UnknownVersion},
        CorruptCase{"version zero", "{\"version\":0,\"kept\":[]}", ReadOutcome::UnknownVersion},
        CorruptCase{"a huge version", "{\"version\":99999999999,\"kept\":[]}",
                    ReadOutcome::UnknownVersion},
        CorruptCase{"a text version", "{\"version\":\"1\",\"kept\":[]}", ReadOutcome::Malformed},
        CorruptCase{"an unknown card", "{\"version\":1,\"kept\":[[\"tavern\",3]]}",
                    ReadOutcome::Malformed},
        CorruptCase{"too few indices", "{\"version\":1,\"kept\":[[\"magical\",3]]}",
                    ReadOutcome::Malformed},
        CorruptCase{"too many indices", "{\"version\":1,\"kept\":[[\"place\",3,4]]}",
                    ReadOutcome::Malformed},
        CorruptCase{"a negative index", "{\"version\":1,\"kept\":[[\"place\",-3]]}",
                    ReadOutcome::Malformed},
        CorruptCase{"a fraction", "{\"version\":1,\"kept\":[[\"place\",3.5]]}",
                    ReadOutcome::Malformed},
        CorruptCase{"a trailing comma", "{\"version\":1,\"kept\":[[\"place\",3],]}",
                    ReadOutcome::Malformed},
        CorruptCase{"text after the document", "{\"version\":1,\"kept\":[]}x",
                    ReadOutcome::Malformed},
        CorruptCase{"a place past the table", "{\"version\":1,\"kept\":[[\"place\",60]]}",
                    ReadOutcome::OutOfRange},
        CorruptCase{"four syllables", "{\"version\":1,\"kept\":[[\"NPC\",1,2,3,4,0,0,0,0]]}",
                    ReadOutcome::OutOfRange},
        CorruptCase{"an alignment past the table",
                    "{\"version\":1,\"kept\":[[\"NPC\",1,2,3,2,7,0,0,0]]}",
                    ReadOutcome::OutOfRange},
        CorruptCase{"a huge index", "{\"version\":1,\"kept\":[[\"place\",99999999999]]}",
                    ReadOutcome::OutOfRange},
        CorruptCase{"more than a list holds", FiveHundredAndOne(), ReadOutcome::Malformed}),
    [](const auto& info) {
      std::string name = info.param.what;
      // GoogleTest accepts just letters, digits and underscores in parameter names, so the spaces
      // of the description are replaced.
      for (char& c : name) c = c == ' ' ? '_' : c;
      return name;
    });

TEST_P(CorruptKeptTest, IsReportedAndLeavesTheListAsItWas) {
  KeptResults read;
  // The entry kept here reveals a partial read. In the trailing comma case a good entry comes
  // before the fault, and it must not reach the list.
  read.Keep(Place(7));
  EXPECT_EQ(ReadKept(GetParam().text, host->store, read), GetParam().outcome);
  EXPECT_EQ(Entries(read), std::vector<CardResult>{Place(7)});
}

// A host with no storage starts as any other, and says so only once a result is to be kept.
TEST(KeepWithoutStorage, StartsAsUsualAndRefusesAKeep) {
  StandardScreen screen;
  // The last service, storage, is null while the others are present, so the refusal below can come
  // from nothing else.
  Host host(HostServices{&screen.scene, &screen.random, &screen.log, &screen.localisation,
                         &screen.advertising, &screen.clipboard, nullptr},
            screen.palette, AdSettings{});
  host.Run();
  EXPECT_EQ(screen.log.lines, (std::vector<std::string>{"generate", "Banner showed !"}));
  host.Keep();
  EXPECT_EQ(host.KeptCount(), 0U);
  EXPECT_EQ(screen.Object("Notice").animator->fired, std::vector<std::string>{"storageRefused"});
  EXPECT_EQ(screen.log.lines.back(), "KeptShelf.storage is not wired: nothing is kept");
}

TEST(UnwiredSession, KeepingOpeningLockingAndLinksAreSafe) {
  MemoryLog log;
  FaultLog faults(&log);
  Session session;
  session.faults = &faults;
  // With no generator wired, locking and keeping log nothing, while generating, opening and
  // following a link each report once.
  session.ToggleLock(Field::Goal);
  session.Generate();
  EXPECT_EQ(session.Current(), std::nullopt);
  session.Keep();
  EXPECT_FALSE(session.Open(kMotri));
  // The link has the very form that LinkTo writes below. It is turned down because there is no
  // generator to open it with.
  EXPECT_EQ(session.OpenLink("#v1/place/en/2").outcome, ReadOutcome::Malformed);
  // An empty language code produces an English link, in line with the rule that a code other than
  // "fr" counts as English.
  EXPECT_EQ(session.LinkTo(Place(2), ""), "#v1/place/en/2");
  EXPECT_EQ(log.lines, (std::vector<std::string>{
                           "Session.generator is not wired: nothing to generate",
                           "Session.generator is not wired: nothing to open",
                           "Session.generator is not wired: no link to open",
                       }));
}

}  // namespace
}  // namespace muse::testing
