/*
 * Checks the session that sits between the controls and the generator: it generates or redraws,
 * keeps a history for each card, walks it back and forward, and copies the open card as text. The
 * fixture starts a host on scripted draws and clears what start-up recorded, so a test sees only
 * its own draws and events. Later tests push the numbers they need, act through the session, and
 * compare labels, draws, glows and clipboard texts. The copy tests also cover refused, late and
 * overlapping answers, and the last test runs a session with nothing wired.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <ostream>

#include "StandardScreen.h"
#include "content/tables/Rows.h"

namespace muse::testing {
namespace {

// The generator's selection fields: every index of every field, as the field table lists them.
using Selection = std::vector<std::int32_t>;

// Flattens the generator's state into one list that can be compared whole, so a change to an index
// a test did not expect is noticed as well.
Selection SelectionOf(const Generator& g) {
  Selection selection;
  for (const FieldInfo& field : kFieldTable) {
    for (const SelectionIndex& index : field.indices) selection.push_back(g.*index.member);
  }
  return selection;
}

// A started core whose start-up drew Motri, Evil, "To spread the good word", Muscle,
// "Strange hat", "The Bracelet of Death" and "A turbulent river".
class SessionTest : public ::testing::Test {
 protected:
  SessionTest() : host(screen.MakeHost()) {
    screen.random.Push({12, 10, 48, 2, 3, 1, 1, 0, 1, 1, 2});
    host->Run();
    // Start-up has already drawn for all three cards; without these two lines its draws and events
    // would be mixed with those of the test. The log is not cleared, so tests look at its last
    // line.
    screen.random.ranges.clear();
    screen.scene.events.clear();
  }

  const std::string& Text(std::string_view name) { return screen.scene.Text(name); }
  // Tells a rewrite with the same text from no write at all, which the text alone cannot.
  int Writes(std::string_view name) { return screen.Object(name).label->writes; }
  Selection Selected() const { return SelectionOf(host->generator); }
  void Open(Card card) {
    if (card == Card::Character) host->navigation.ShowNPCPanel();
    if (card == Card::Item) host->navigation.ShowMagicalPanel();
    if (card == Card::Place) host->navigation.ShowPlacePanel();
  }
  // The generate control on the open card, drawing `numbers`.
  void GenerateWith(std::initializer_list<std::int32_t> numbers) {
    // The numbers must fit the open card: eight for the character, two for the item, one for the
    // place. Any left over would go to the next draw.
    screen.random.Push(numbers);
    session.Generate();
  }

  StandardScreen screen;
  std::unique_ptr<Host> host;
  Session& session = host->session;
};

// One field's redraw: the scripted numbers, the ranges they must be asked for with, and the text
// that must then be shown.
struct RedrawCase {
  Field field;
  std::vector<std::int32_t> numbers;
  std::vector<std::pair<std::int32_t, std::int32_t>> ranges;
  // The selection fields the redraw sets, and their values.
  std::vector<std::pair<std::int32_t Generator::*, std::int32_t>> changed;
  const char* shown;

  friend void PrintTo(const RedrawCase& c, std::ostream* os) { *os << LabelName(c.field); }
};

class RedrawTest : public SessionTest, public ::testing::WithParamInterface<RedrawCase> {};

// Each case differs from the start-up result, as an equal one would make no history entry to go
// back from. The name uses 0, 1 and 48 with a count of 3, so the third syllable is shown: "Malo"
// becomes "Malosat".
INSTANTIATE_TEST_SUITE_P(
    EachField, RedrawTest,
    ::testing::Values(
        RedrawCase{Field::Name,
                   {0, 1, 48, 3},
                   {{0, 132}, {0, 132}, {0, 132}, {2, 4}},
                   {{&Generator::rand_name1, 0},
                    {&Generator::rand_name2, 1},
                    {&Generator::rand_name3, 48},
                    {&Generator::rand_syllab, 3}},
                   "Malosat"},
        RedrawCase{Field::Alignment, {4}, {{0, 7}}, {{&Generator::rand_align, 4}}, "Legendary"},
        RedrawCase{
            Field::Goal, {10}, {{0, 99}}, {{&Generator::rand_goal, 10}}, "To clear their name"},
        RedrawCase{Field::How, {7}, {{0, 99}}, {{&Generator::rand_how, 7}}, "Charm"},
        RedrawCase{
            Field::Particularity, {4}, {{0, 48}}, {{&Generator::rand_particularity, 4}}, "Scar"},
        RedrawCase{Field::Magical,
                   {0, 0},
                   {{0, 37}, {0, 51}},
                   {{&Generator::rand_magicalType, 0}, {&Generator::rand_magicalEnd, 0}},
                   "The Ring of Fate"},
        RedrawCase{Field::Place, {7}, {{0, 60}}, {{&Generator::rand_place1, 7}}, "An evil cave"}),
    [](const auto& info) { return std::string(LabelName(info.param.field)); });

TEST_P(RedrawTest, DrawsTheFieldAloneShowsItAndGlowsItsRow) {
  const RedrawCase& c = GetParam();
  // Pushed one by one, the numbers queue up in the order in which the redraw takes them.
  for (std::int32_t number : c.numbers) screen.random.Push({number});
  const Selection before = Selected();
  const std::string shownBefore = Text(LabelName(c.field));
  // A copy of the generator with only the case's fields changed. Comparing the whole selection
  // with it proves that the other fields kept their indices.
  Generator expected = host->generator;
  for (const auto& [index, value] : c.changed) expected.*index = value;
  std::map<std::string_view, int> writesBefore;
  for (Field field : kFields) writesBefore[LabelName(field)] = Writes(LabelName(field));

  session.Redraw(c.field);

  EXPECT_EQ(screen.random.ranges, c.ranges);
  EXPECT_EQ(Selected(), SelectionOf(expected));
  EXPECT_EQ(Text(LabelName(c.field)), c.shown);
  for (Field field : kFields) {
    // The redrawn label is written exactly once and the others not at all, even with the text they
    // already have.
    const int written = Writes(LabelName(field)) - writesBefore[LabelName(field)];
    EXPECT_EQ(written, field == c.field ? 1 : 0) << LabelName(field);
  }
  // Only the field's own row glows, unlike a full Generate, which fires ResultGlow and FlagGlow.
  EXPECT_EQ(screen.scene.events, Events{std::string(RowName(c.field)) + ": fire glow"});

  // The redraw is a new entry of its card, whichever card was open.
  Open(CardOf(c.field));
  ASSERT_TRUE(session.CanGoBack());
  session.Back();
  EXPECT_EQ(Selected(), before);
  EXPECT_EQ(Text(LabelName(c.field)), shownBefore);
}

TEST_F(SessionTest, ARedrawThatCannotDrawChangesNothing) {
  // With the list empty there is no row to draw. The redraw must then leave the selection and the
  // history alone and not glow, as a glow would announce a new result.
  host->store.Goal_List.clear();
  const Selection before = Selected();
  session.Redraw(Field::Goal);
  EXPECT_EQ(Selected(), before);
  EXPECT_FALSE(session.CanGoBack());
  EXPECT_TRUE(screen.scene.events.empty());
  EXPECT_EQ(screen.log.lines.back(), "cannot draw from Goal_List: it is empty");
}

TEST_F(SessionTest, BackAndForwardWalkTheOpenCardAndStopAtEitherEnd) {
  EXPECT_FALSE(session.CanGoBack());
  EXPECT_FALSE(session.CanGoForward());
  GenerateWith({0, 1, 0, 2, 4, 10, 7, 4});
  // The history is now Motri, Malo, Osat, with the last one shown. The third syllable is 0 in both
  // new results and hidden by the count of 2.
  GenerateWith({37, 48, 0, 2, 5, 2, 3, 5});
  EXPECT_EQ(Text("NPCname"), "Osat");
  EXPECT_TRUE(session.CanGoBack());
  EXPECT_FALSE(session.CanGoForward());
  // Cleared after the two generates, so that the checks at the end speak of the walking alone.
  screen.random.ranges.clear();
  screen.scene.events.clear();

  session.Back();
  EXPECT_EQ(Text("NPCname"), "Malo");
  EXPECT_EQ(Text("goal"), "To clear their name");
  session.Back();
  EXPECT_EQ(Text("NPCname"), "Motri");
  EXPECT_EQ(Text("alignment"), "Evil");
  EXPECT_FALSE(session.CanGoBack());
  EXPECT_TRUE(session.CanGoForward());
  // The text would be the same either way; only the write count shows that a Back at the oldest
  // entry does nothing.
  const int writes = Writes("NPCname");
  session.Back();
  EXPECT_EQ(Writes("NPCname"), writes) << "Back at the oldest shows nothing anew";

  session.Forward();
  session.Forward();
  EXPECT_EQ(Text("NPCname"), "Osat");
  EXPECT_EQ(Text("particularity"), "Strange bag");
  EXPECT_FALSE(session.CanGoForward());
  session.Forward();
  EXPECT_EQ(Text("NPCname"), "Osat");

  EXPECT_TRUE(screen.random.ranges.empty()) << "walking draws nothing";
  EXPECT_TRUE(screen.scene.events.empty()) << "walking glows nothing";
  // The other cards' labels are as start-up left them, since walking touches the open card only.
  EXPECT_EQ(Text("magical"), "The Bracelet of Death");
  EXPECT_EQ(Text("place"), "A turbulent river");
}

TEST_F(SessionTest, EachCardKeepsItsOwnHistory) {
  host->navigation.ShowPlacePanel();
  GenerateWith({7});
  EXPECT_TRUE(session.CanGoBack());
  host->navigation.ShowMagicalPanel();
  EXPECT_FALSE(session.CanGoBack()) << "the item has one result";
  host->navigation.ShowNPCPanel();
  // The character has a single result, so this Back does nothing. It must not walk the place card,
  // whose latest result is still shown afterwards.
  session.Back();
  host->navigation.ShowPlacePanel();
  EXPECT_EQ(Text("place"), "An evil cave");
  session.Back();
  EXPECT_EQ(Text("place"), "A turbulent river");
  EXPECT_EQ(Text("NPCname"), "Motri");
}

TEST_F(SessionTest, ANewResultAfterGoingBackDropsTheForwardEntries) {
  host->navigation.ShowPlacePanel();
  GenerateWith({5});
  GenerateWith({6});
  // The history is places 2, 5, 6; two steps back lead to 2. The 7 then replaces both 5 and 6, so
  // one step back from it is 2 again.
  session.Back();
  session.Back();
  EXPECT_EQ(Text("place"), "A turbulent river");

  GenerateWith({7});
  EXPECT_FALSE(session.CanGoForward());
  session.Back();
  EXPECT_EQ(Text("place"), "A turbulent river");
  EXPECT_FALSE(session.CanGoBack());

  // A redraw drops them too.
  session.Forward();
  session.Back();
  // Row 0 takes the place of the forward entry 7, and the history is 2, 0.
  session.Redraw(Field::Place);  // the script is used up: draws 0
  EXPECT_EQ(Text("place"), "A soundless forest");
  EXPECT_FALSE(session.CanGoForward());
  session.Back();
  EXPECT_EQ(Text("place"), "A turbulent river");
}

TEST_F(SessionTest, AResultEqualToTheOneShownIsNoNewEntry) {
  host->navigation.ShowPlacePanel();
  // Row 2 is what start-up drew, so the result equals the one shown and the history stays at one
  // entry.
  GenerateWith({2});
  EXPECT_FALSE(session.CanGoBack());
  GenerateWith({5});
  session.Back();
  // The history is 2, 5 with 2 shown. Redrawing 2 again must not count as a new result, as that
  // would drop the 5.
  screen.random.Push({2});
  session.Redraw(Field::Place);
  EXPECT_TRUE(session.CanGoForward()) << "nothing new, so the forward entry stays";
}

TEST_F(SessionTest, KeepsTheLastFiftyResults) {
  host->navigation.ShowPlacePanel();
  // Start-up drew place 2; then places 3 to 57: 56 results, of which the last 50 stay.
  for (std::int32_t place = 3; place <= 57; ++place) GenerateWith({place});
  // Bounded, so that a history that never ends fails rather than hangs.
  int steps = 0;
  for (; steps < 100 && session.CanGoBack(); ++steps) session.Back();
  // The 50 results left are places 8 to 57, since 57 - 49 = 8, and between 50 entries there are 49
  // steps. Places 2 to 7 were dropped from the old end.
  EXPECT_EQ(steps, 49);
  EXPECT_EQ(Text("place"), tables::PlaceRows()[8].en);
  for (int i = 0; i < 49; ++i) session.Forward();
  EXPECT_EQ(Text("place"), tables::PlaceRows()[57].en);
  EXPECT_FALSE(session.CanGoForward());
}

TEST_F(SessionTest, AResultComesBackInTheLanguageOfTheMoment) {
  // From the alignment on, these are the last rows of their lists: 6 of 7, 98 of 99 twice and 47
  // of 48, counted from 0.
  GenerateWith({0, 1, 0, 2, 6, 98, 98, 47});
  host->store.SwitchLanguage();
  // The history holds indices, not texts, so a result drawn in English is shown in French after
  // the switch.
  session.Back();
  EXPECT_EQ(Text("NPCname"), "Motri");
  EXPECT_EQ(Text("alignment"), "Mauvais");
  EXPECT_EQ(Text("goal"), "Répandre la bonne parole");
  EXPECT_EQ(Text("how"), "Force");
  EXPECT_EQ(Text("particularity"), "Drôle de couvre-chef");
  host->store.SwitchLanguage();
  session.Forward();
  EXPECT_EQ(Text("NPCname"), "Malo");
  EXPECT_EQ(Text("alignment"), "Threatening");
}

// A category, a language and the exact text the start-up result must give there.
struct CopyCase {
  const char* category;
  bool french;
  const char* text;

  friend void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << c.category << (c.french ? " in French" : " in English");
  }
};

class CopyTextTest : public SessionTest, public ::testing::WithParamInterface<CopyCase> {};

INSTANTIATE_TEST_SUITE_P(
    EachCardInBothLanguages, CopyTextTest,
    ::testing::Values(
        CopyCase{"NPC", false,
                 "Motri\nAlignment: Evil\nGoal: To spread the good word\nHow: Muscle\n"
                 "Particularity: Strange hat"},
        CopyCase{"NPC", true,
                 "Motri\nAlignement\u00a0: Mauvais\nObjectif\u00a0: Répandre la bonne parole\n"
                 "Moyen\u00a0: Force\nParticularité\u00a0: Drôle de couvre-chef"},
        CopyCase{"magical", false, "Magic item: The Bracelet of Death"},
        CopyCase{"magical", true, "Objet magique\u00a0: Le Bracelet de la Mort"},
        CopyCase{"place", false, "Place to visit: A turbulent river"},
        CopyCase{"place", true, "Lieu à visiter\u00a0: Une rivière agitée"}));

TEST_P(CopyTextTest, IsTheOpenCardOneCaptionedLinePerField) {
  const CopyCase& c = GetParam();
  // Set directly, without showing the panel: the text to copy depends on the category alone. The
  // events are cleared after the language switch, so that only the confirmation remains.
  host->navigation.category = c.category;
  if (c.french) host->store.SwitchLanguage();
  screen.scene.events.clear();

  session.Copy();
  EXPECT_EQ(screen.clipboard.texts, std::vector<std::string>{c.text});
  EXPECT_EQ(screen.scene.events, Events{"CopyConfirmation: fire copied"});
  EXPECT_EQ(session.CopyText(), c.text) << "the kept buffer gives the same text again";
}

// The captions are the screen's, as its localisation gives them; the core holds none.
TEST_F(SessionTest, CopiedCaptionsComeFromTheLocalisation) {
  // The pair is the English caption, then the French. The colon, and the no-break space before it
  // in French, are not part of the caption: "But" still gets both.
  screen.localisation.captions["Goal"] = {"Aim", "But"};
  EXPECT_EQ(session.CopyText(),
            "Motri\nAlignment: Evil\nAim: To spread the good word\nHow: Muscle\n"
            "Particularity: Strange hat");
  host->store.SwitchLanguage();
  EXPECT_EQ(session.CopyText(),
            "Motri\nAlignement\u00a0: Mauvais\nBut\u00a0: Répandre la bonne parole\n"
            "Moyen\u00a0: Force\nParticularité\u00a0: Drôle de couvre-chef");

  // Without a localisation the texts are still copied, one to a line, and the log says why the
  // captions are missing.
  session.localisation = nullptr;
  EXPECT_EQ(session.CopyText(),
            "Motri\nMauvais\nRépandre la bonne parole\nForce\nDrôle de couvre-chef");
  EXPECT_EQ(screen.log.lines.back(),
            "Session.localisation is not wired: copied lines have no captions");
}

TEST_F(SessionTest, ANameOfEmptySyllablesLeavesNoEmptyLine) {
  // Three syllables with no text make an empty name, whose line is left out altogether. The 17
  // characters compared are "Alignment: Evil" (15), the line break and the G of the next line.
  screen.random.Push({27, 27, 27, 3});
  session.Redraw(Field::Name);
  EXPECT_EQ(session.CopyText().substr(0, 17), "Alignment: Evil\nG");
}

TEST_F(SessionTest, CopyWithoutAClipboardOrAnOpenCardIsReportedAndConfirmsNothing) {
  host->session.clipboard = nullptr;
  session.Copy();
  EXPECT_EQ(screen.log.lines.back(), "Session.clipboard is not wired: nothing is copied");

  host->session.clipboard = &screen.clipboard;
  // The clipboard is wired again, but no card has this category, so there is no text. An empty
  // text must not overwrite what the player has on the clipboard, nor be confirmed.
  host->navigation.category = "tavern";
  session.Copy();
  EXPECT_TRUE(session.CopyText().empty());
  EXPECT_TRUE(screen.clipboard.texts.empty());
  EXPECT_TRUE(screen.scene.events.empty());
}

TEST_F(SessionTest, ARefusedCopyIsConfirmedAsFailedAndNeverAsCopied) {
  screen.clipboard.places = false;
  session.Copy();
  // The text did reach the clipboard, which refused it; the confirmation follows the answer and
  // not the attempt.
  EXPECT_EQ(screen.clipboard.texts.size(), 1U);
  EXPECT_EQ(screen.scene.events, Events{"CopyConfirmation: fire copyFailed"});
}

// A clipboard that answers later, as the browser's does: nothing is confirmed before the
// answer, and a second answer to the same copy shows nothing more.
TEST_F(SessionTest, ALateAnswerIsConfirmedWhenItComesAndOnce) {
  screen.clipboard.answersLater = true;
  session.Copy();
  // The copy is still waiting for its answer, so neither outcome may be shown yet.
  EXPECT_TRUE(screen.scene.events.empty());
  screen.clipboard.Answer(0, true);
  EXPECT_EQ(screen.scene.events, Events{"CopyConfirmation: fire copied"});
  // A contradicting second answer, so that showing it would add a copyFailed event to the list.
  screen.clipboard.Answer(0, false);
  EXPECT_EQ(screen.scene.events, Events{"CopyConfirmation: fire copied"});
}

// Two copies are in flight; `shown` lists the confirmations that must appear in the end. It is
// empty where the second copy gets no answer, as the first one's success no longer counts.
struct OverlapCase {
  const char* name;
  // The copies answered, in order, by their index: 0 the first copy, 1 the second.
  std::vector<std::pair<std::size_t, bool>> answers;
  Events shown;

  friend void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }
};

class CopyOverlapTest : public SessionTest, public ::testing::WithParamInterface<OverlapCase> {};

// A second copy started before the first was answered: only the second's answer says what a
// paste gives, whichever answer comes first.
INSTANTIATE_TEST_SUITE_P(
    TwoCopiesInFlight, CopyOverlapTest,
    ::testing::Values(
        OverlapCase{"InOrder", {{0, true}, {1, false}}, {"CopyConfirmation: fire copyFailed"}},
        OverlapCase{"Reversed", {{1, false}, {0, true}}, {"CopyConfirmation: fire copyFailed"}},
        OverlapCase{"TheSecondNeverAnswered", {{0, true}}, {}}));

TEST_P(CopyOverlapTest, ShowsTheLatestCopysAnswerAlone) {
  screen.clipboard.answersLater = true;
  session.Copy();
  // Another card, so the two copies hold different texts and a confirmation of the first would
  // speak of the wrong one.
  Open(Card::Place);
  screen.scene.events.clear();
  session.Copy();
  for (const auto& [copy, placed] : GetParam().answers) screen.clipboard.Answer(copy, placed);
  EXPECT_EQ(screen.scene.events, GetParam().shown);
}

TEST_F(SessionTest, AResultTheGeneratorDrewOnItsOwnIsKeptWhenTheCardIsNextWalked) {
  host->navigation.ShowPlacePanel();
  screen.random.Push({5});
  // Called on the generator and not through the session, so nothing records the result at this
  // moment. The session has to notice it when the history is next asked for; otherwise Back would
  // find a single entry and Forward could not return to row 5.
  host->generator.Generate();
  EXPECT_TRUE(session.CanGoBack());
  EXPECT_FALSE(session.CanGoForward());
  session.Back();
  EXPECT_EQ(Text("place"), "A turbulent river");
  session.Forward();
  EXPECT_EQ(Text("place"), "A windy hill");
}

TEST(UnwiredSession, EveryOperationIsSafe) {
  MemoryLog log;
  FaultLog faults(&log);
  Session session;
  // Set before anything else is called, so that OnStart's report is recorded too.
  session.faults = &faults;
  session.OnStart();
  session.Generate();
  // Seven redraws, yet one line in the log: a report with the same words is written once. Back and
  // Forward share theirs for the same reason.
  for (Field field : kFields) session.Redraw(field);
  session.Back();
  session.Forward();
  session.Copy();
  EXPECT_FALSE(session.CanGoBack());
  EXPECT_FALSE(session.CanGoForward());
  EXPECT_TRUE(session.CopyText().empty());

  // The generator is now there but has no store behind it, so the reports name the next missing
  // link, Generator.NPCGenerator, and are new lines.
  Generator generator;
  session.generator = &generator;
  session.Redraw(Field::Goal);
  session.Back();
  session.Copy();
  EXPECT_EQ(log.lines, (std::vector<std::string>{
                           "Session.generator is not wired: no result to keep",
                           "Session.generator is not wired: nothing to generate",
                           "Session.generator is not wired: nothing to redraw",
                           "Session.generator is not wired: no result to show",
                           "Session.generator is not wired: nothing to copy",
                           "Generator.NPCGenerator is not wired: nothing to redraw",
                           "Generator.NPCGenerator is not wired: no result to show",
                           "Generator.NPCGenerator is not wired: nothing to copy",
                       }));
}

}  // namespace
}  // namespace muse::testing
