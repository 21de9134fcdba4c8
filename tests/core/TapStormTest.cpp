/*
 * Drives the screen through 100,000 random taps and, after each one, compares what it shows with
 * what the selection indices call for. The test picks a tap and a row, copies the selection, lets
 * TapStorm press it and then asks for the first problem found. TapStorm runs a Host on a test
 * screen and keeps its own model beside it: the history of each card and the colour theme.
 * Expected texts are built from the built-in tables. One seed feeds both the taps and the draws,
 * so a failing run can be repeated.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>

#include "SeededRandom.h"
#include "StandardScreen.h"
#include "content/tables/Rows.h"
#include "screen/ScreenNames.h"

namespace muse::testing {
namespace {

constexpr int kSteps = 100'000;

// The test casts a random number to Tap and uses the same value as an index into kTapNames, so
// both lists must keep the same order. The size of kTapNames also bounds the draw: a tap added at
// the end here without a name there would not be drawn.
enum class Tap {
  NPCTab,
  MagicalTab,
  PlaceTab,
  Generate,
  Flag,
  Red,
  Blue,
  Green,
  Row,
  Back,
  Forward,
  Copy
};
constexpr std::array kTapNames{
    "character tab", "magic item tab", "place tab", "generate", "flag",    "red",
    "blue",          "green",          "a row",     "back",     "forward", "copy"};

std::uint32_t StormSeed() {
  // Set the variable to a printed seed to repeat that run. std::stoul throws if the text does not
  // start with a number.
  if (const char* fixed = std::getenv("MUSE_STORM_SEED")) {
    return static_cast<std::uint32_t>(std::stoul(fixed));
  }
  return std::random_device{}();
}

// The selection state, field by field, each field's indices as the field table lists them.
struct Selection {
  explicit Selection(const Generator& g) {
    for (const FieldInfo& field : kFieldTable) {
      for (std::size_t i = 0; i < field.indices.size(); ++i) {
        // A field is stored at its enum value, not at its position in the table, so operator[]
        // finds it directly. Slots a field does not use stay zero, which keeps the comparison of
        // two selections well defined.
        fields[static_cast<std::size_t>(field.field)][i] = g.*field.indices[i].member;
      }
    }
  }

  const auto& operator[](Field field) const { return fields[static_cast<std::size_t>(field)]; }

  // One card's part, with the other two cards' fields zeroed.
  Selection Of(Card card) const {
    // Zeroing the rest lets the defaulted == compare one card at a time: a new place leaves
    // Of(Card::Character) equal to what it was.
    Selection part = *this;
    for (const FieldInfo& field : kFieldTable) {
      if (field.card != card) part.fields[static_cast<std::size_t>(field.field)] = {};
    }
    return part;
  }

  friend bool operator==(const Selection&, const Selection&) = default;

  // Room for four indices per field; a field that lists more needs a wider array.
  std::array<std::array<std::int32_t, 4>, kFieldTable.size()> fields{};
};

// Each card's results as the screen should walk them: the last 50, and the one shown.
class HistoryModel {
 public:
  explicit HistoryModel(const Selection& startUp) {
    // Each card starts with the start-up result, so no list is empty afterwards and Shown can
    // index without a check.
    for (Card card : {Card::Character, Card::Item, Card::Place}) Record(card, startUp);
  }

  void Record(Card card, const Selection& now) {
    auto& [results, shown] = cards_[static_cast<std::size_t>(card)];
    const Selection result = now.Of(card);
    // A result equal to the shown one adds nothing and keeps the results ahead, so a redraw that
    // lands on the same row does not cut the walk forward.
    if (!results.empty() && results[shown] == result) return;
    // A new result after a step back replaces what lay ahead: with five results and the third
    // shown, the last two go and the new one becomes the fourth.
    if (!results.empty())
      results.erase(results.begin() + static_cast<std::ptrdiff_t>(shown) + 1, results.end());
    // The list is still full after the cut only if its newest result was the one shown; then the
    // oldest makes room.
    if (results.size() == Session::kHistoryLength) results.erase(results.begin());
    results.push_back(result);
    shown = results.size() - 1;
  }
  void Step(Card card, bool back) {
    auto& [results, shown] = cards_[static_cast<std::size_t>(card)];
    // A step past either end does nothing, and the walk does not wrap round.
    if (back && shown > 0) --shown;
    if (!back && shown + 1 < results.size()) ++shown;
  }
  const Selection& Shown(Card card) const {
    const auto& [results, shown] = cards_[static_cast<std::size_t>(card)];
    return results[shown];
  }
  bool CanGoBack(Card card) const { return cards_[static_cast<std::size_t>(card)].shown > 0; }
  bool CanGoForward(Card card) const {
    const auto& [results, shown] = cards_[static_cast<std::size_t>(card)];
    return shown + 1 < results.size();
  }

 private:
  struct CardResults {
    std::vector<Selection> results;
    std::size_t shown = 0;
  };
  // Indexed by the value of Card, so the three cards must have the values 0 to 2.
  std::array<CardResults, 3> cards_;
};

// The fields a tap on a row of `card` may redraw.
std::span<const Field> RowsOf(Card card) {
  // This rests on the order of kFields: the five character fields first, then the item at index 5
  // and the place at index 6.
  if (card == Card::Item) return std::span(kFields).subspan(5, 1);
  if (card == Card::Place) return std::span(kFields).subspan(6, 1);
  return std::span(kFields).first(5);
}

bool InRange(std::int32_t index, std::size_t size) {
  return index >= 0 && static_cast<std::size_t>(index) < size;
}

// The built-in rows are the oracle, not the store's copies of them.
std::string Expected(std::span<const tables::BilingualRow> rows, std::int32_t index, bool french) {
  // The index is not checked here. Problem runs IndexProblem first and goes no further when an
  // index is out of range.
  const auto& row = rows[static_cast<std::size_t>(index)];
  return std::string(french ? row.fr : row.en);
}

std::string ExpectedName(const Generator& g) {
  const auto syllables = tables::NameRows();
  std::string name(syllables[static_cast<std::size_t>(g.rand_name1)]);
  name += syllables[static_cast<std::size_t>(g.rand_name2)];
  // With two syllables rand_name3 still holds an index, but it must not show in the name.
  if (g.rand_syllab == 3) name += syllables[static_cast<std::size_t>(g.rand_name3)];
  // Taking 32 from an ASCII small letter gives its capital: 'm' (109) becomes 'M' (77). This works
  // on the joined name, so after an empty first syllable the next one gets the capital.
  if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 32);
  return name;
}

// Press and Problem work as a pair. Press clears what the screen has recorded, performs one tap
// and moves the model along; Problem then judges that single tap. A second Press before Problem
// would lose the records of the first.
class TapStorm {
 public:
  // The draws get a seed derived from the given one but different from it, so they are not seeded
  // like the taps. The comma expression runs the host before the selection is read, so the history
  // begins with the start-up result.
  explicit TapStorm(std::uint32_t seed)
      : draws_(seed ^ 0x9E3779B9U),
        host_(HostServices{&screen_.scene, &draws_, &screen_.log, &screen_.localisation,
                           &screen_.advertising, &screen_.clipboard},
              screen_.palette, AdSettings{"app", "unit"}),
        history_((host_.Run(), Selection(host_.generator))) {}

  // Taps `tap`; a tap on a row taps the row of `row`.
  void Press(Tap tap, Field row) {
    // Triggers left from earlier taps would look like wrong glows, so an object whose animator
    // AnimationProblem reads must be listed in kAnimated.
    for (std::string_view name : kAnimated) screen_.Object(name).animator->fired.clear();
    screen_.localisation.languages.clear();
    screen_.clipboard.texts.clear();
    switch (tap) {
      case Tap::NPCTab:
        host_.navigation.ShowNPCPanel();
        break;
      case Tap::MagicalTab:
        host_.navigation.ShowMagicalPanel();
        break;
      case Tap::PlaceTab:
        host_.navigation.ShowPlacePanel();
        break;
      case Tap::Generate:
        host_.session.Generate();
        // Recorded after Generate, once the generator holds the new indices.
        if (const auto card = OpenCard()) history_.Record(*card, Selection(host_.generator));
        break;
      case Tap::Flag:
        host_.store.SwitchLanguage();
        break;
      case Tap::Red:
        host_.themes.Red();
        theme_ = 0;
        break;
      case Tap::Blue:
        host_.themes.Blue();
        theme_ = 1;
        break;
      case Tap::Green:
        host_.themes.Green();
        theme_ = 2;
        break;
      case Tap::Row:
        host_.session.Redraw(row);
        history_.Record(CardOf(row), Selection(host_.generator));
        break;
      case Tap::Back:
      case Tap::Forward:
        tap == Tap::Back ? host_.session.Back() : host_.session.Forward();
        // The model walks the same way, and HistoryProblem then checks that both stand at the same
        // result.
        if (const auto card = OpenCard()) history_.Step(*card, tap == Tap::Back);
        break;
      case Tap::Copy:
        host_.session.Copy();
        break;
    }
  }

  // What the screen shows that it should not, or an empty text.
  std::string Problem(Tap tap, Field row, const Selection& before) {
    // The order matters. LabelProblem reads the tables with indices that must be in range, and
    // CopyProblem dereferences the open card, which needs a category that PanelProblem has
    // accepted.
    if (auto problem = IndexProblem(); !problem.empty()) return problem;
    if (auto problem = PanelProblem(); !problem.empty()) return problem;
    if (auto problem = LabelProblem(); !problem.empty()) return problem;
    if (auto problem = LanguageProblem(tap); !problem.empty()) return problem;
    if (auto problem = ThemeProblem(); !problem.empty()) return problem;
    if (auto problem = RenewalProblem(tap, row, before); !problem.empty()) return problem;
    if (auto problem = HistoryProblem(); !problem.empty()) return problem;
    if (auto problem = CopyProblem(tap); !problem.empty()) return problem;
    return AnimationProblem(tap, row);
  }

  const Generator& generator() const { return host_.generator; }
  std::optional<Card> OpenCard() const { return CardOfCategory(host_.navigation.category); }

 private:
  // Every object that plays an animation.
  static constexpr std::array kAnimated{std::string_view("ResultGlow"),
                                        std::string_view("FlagGlow"),
                                        names::kRotator,
                                        names::kCopyConfirmation,
                                        names::kNPCnameRow,
                                        names::kAlignmentRow,
                                        names::kGoalRow,
                                        names::kHowRow,
                                        names::kParticularityRow,
                                        names::kMagicalRow,
                                        names::kPlaceRow};

  std::string IndexProblem() const {
    const Generator& g = host_.generator;
    const auto names = tables::NameRows().size();
    const bool inRange = InRange(g.rand_name1, names) && InRange(g.rand_name2, names) &&
                         InRange(g.rand_name3, names) &&
                         (g.rand_syllab == 2 || g.rand_syllab == 3) &&
                         InRange(g.rand_align, tables::AlignmentRows().size()) &&
                         InRange(g.rand_goal, tables::GoalRows().size()) &&
                         InRange(g.rand_how, tables::HowRows().size()) &&
                         InRange(g.rand_particularity, tables::ParticularityRows().size()) &&
                         InRange(g.rand_magicalType, tables::ObjectTypeRows().size()) &&
                         InRange(g.rand_magicalEnd, tables::ObjectEndRows().size()) &&
                         InRange(g.rand_place1, tables::PlaceRows().size());
    return inRange ? "" : "an index is out of range";
  }

  std::string PanelProblem() {
    const std::string& category = host_.navigation.category;
    if (category != "NPC" && category != "magical" && category != "place") {
      return "category is \"" + category + "\"";
    }
    // Each panel must be visible exactly when its category is open, so two panels at once fail as
    // well as none.
    const bool shown = screen_.Object(names::kNPCPanel).visible == (category == "NPC") &&
                       screen_.Object(names::kMagicalPanel).visible == (category == "magical") &&
                       screen_.Object(names::kPlacePanel).visible == (category == "place");
    return shown ? "" : "the visible panel is not the one of category " + category;
  }

  std::string LabelProblem() {
    const Generator& g = host_.generator;
    // Anything but "fr" counts as English here; LanguageProblem, which runs next, refuses values
    // other than "en" and "fr".
    const bool french = host_.store.language == "fr";
    const std::array<std::pair<std::string_view, std::string>, 7> expected{{
        {names::kNPCname, ExpectedName(g)},
        {names::kAlignment, Expected(tables::AlignmentRows(), g.rand_align, french)},
        {names::kGoal, Expected(tables::GoalRows(), g.rand_goal, french)},
        {names::kHow, Expected(tables::HowRows(), g.rand_how, french)},
        {names::kParticularity,
         Expected(tables::ParticularityRows(), g.rand_particularity, french)},
        {names::kMagical, Expected(tables::ObjectTypeRows(), g.rand_magicalType, french) + " " +
                              Expected(tables::ObjectEndRows(), g.rand_magicalEnd, french)},
        {names::kPlace, Expected(tables::PlaceRows(), g.rand_place1, french)},
    }};
    // Labels on hidden panels are compared too, so a language switch must refresh the cards that
    // are not open.
    for (const auto& [label, text] : expected) {
      const std::string& shown = screen_.scene.Text(label);
      if (shown != text)
        return std::string(label) + " shows \"" + shown + "\", not \"" + text + "\"";
    }
    return "";
  }

  std::string LanguageProblem(Tap tap) {
    const std::string& language = host_.store.language;
    if (language != "en" && language != "fr") return "language is \"" + language + "\"";
    const bool french = language == "fr";
    // Together the two conditions ask for exactly one visible flag, the one of the current
    // language.
    if (screen_.Object(names::kFrenchFlag).visible != french ||
        screen_.Object(names::kEnglishFlag).visible == french) {
      return "the flag shown is not the one of language " + language;
    }
    const auto& told = screen_.localisation.languages;
    // Comparing the whole list also counts the calls: after a flag tap an empty list or a repeated
    // entry fails.
    if (tap == Tap::Flag &&
        told != std::vector<std::string>{std::string(french ? names::kFrench : names::kEnglish)}) {
      return "the captions were not told the new language once";
    }
    if (tap != Tap::Flag && !told.empty()) return "the captions changed language without the flag";
    return "";
  }

  std::string ThemeProblem() {
    // Until the first colour tap theme_ is -1, and the images must still have the default tint.
    const Tint main = theme_ < 0 ? Tint{} : ToTint(screen_.palette.main[theme_]);
    const Tint glow = theme_ < 0 ? Tint{} : ToTint(screen_.palette.glow[theme_]);
    for (auto* name : {"Background", "Frame"}) {
      if (!(screen_.Object(name).image->tint == main))
        return std::string(name) + " has the wrong tint";
    }
    for (auto* name : {"ResultGlow", "FlagGlow"}) {
      if (!(screen_.Object(name).image->tint == glow))
        return std::string(name) + " has the wrong tint";
    }
    return "";
  }

  // Only generate, a row and the walk change the selection, and only the open card's part of
  // it; a row changes only its own field.
  std::string RenewalProblem(Tap tap, Field row, const Selection& before) const {
    const Selection after(host_.generator);
    const bool renewing =
        tap == Tap::Generate || tap == Tap::Row || tap == Tap::Back || tap == Tap::Forward;
    constexpr std::array kChanged{"the character changed", "the magic item changed",
                                  "the place changed"};
    for (Card card : {Card::Character, Card::Item, Card::Place}) {
      // A change is allowed but not demanded, since a draw may land on the same value. With no
      // open card the optional equals none of the cards, so then no change is accepted.
      if (!(after.Of(card) == before.Of(card)) && !(renewing && OpenCard() == card)) {
        return kChanged[static_cast<std::size_t>(card)];
      }
    }
    // Item and place have one row each, so just the character has other fields to protect.
    // Generate and the walk may change several fields at once and are not held to this.
    if (tap == Tap::Row && CardOf(row) == Card::Character) {
      for (Field field : kFields) {
        if (field != row && after[field] != before[field]) {
          return "a row changed another field of the character";
        }
      }
    }
    return "";
  }

  // The cards show what the history holds, and the ends are where the history ends.
  std::string HistoryProblem() const {
    const Selection now(host_.generator);
    for (Card card : {Card::Character, Card::Item, Card::Place}) {
      // Hidden cards are compared as well, so a card must keep its place in its history while
      // another one is open.
      if (!(now.Of(card) == history_.Shown(card))) {
        return "a card does not show the result its history is at";
      }
    }
    const auto card = OpenCard();
    if (!card) return "";
    if (host_.session.CanGoBack() != history_.CanGoBack(*card)) return "back is wrongly enabled";
    if (host_.session.CanGoForward() != history_.CanGoForward(*card)) {
      return "forward is wrongly enabled";
    }
    return "";
  }

  // A copy holds the open card as it is shown, one captioned line per field.
  std::string CopyProblem(Tap tap) {
    const auto& copied = screen_.clipboard.texts;
    if (tap != Tap::Copy) return copied.empty() ? "" : "something was copied without the copy tap";
    const bool french = host_.store.language == "fr";
    // French puts a no-break space before the colon, English puts nothing: "Objectif : Fuir"
    // against "Goal: To run away".
    const auto line = [&](const char* en, const char* fr, std::string_view label) {
      return std::string(french ? fr : en) + (french ? "\u00a0: " : ": ") +
             screen_.scene.Text(label);
    };
    std::string expected;
    switch (*OpenCard()) {
      case Card::Character: {
        const std::string& name = screen_.scene.Text(names::kNPCname);
        // The name has no caption. When it is empty its line break goes too, so the copy does not
        // start with a blank line.
        expected = (name.empty() ? "" : name + "\n") +
                   line("Alignment", "Alignement", names::kAlignment) + "\n" +
                   line("Goal", "Objectif", names::kGoal) + "\n" +
                   line("How", "Moyen", names::kHow) + "\n" +
                   line("Particularity", "Particularité", names::kParticularity);
        break;
      }
      case Card::Item:
        expected = line("Magic item", "Objet magique", names::kMagical);
        break;
      case Card::Place:
        expected = line("Place to visit", "Lieu à visiter", names::kPlace);
        break;
    }
    // The list must hold exactly one text, so copying twice fails like copying the wrong text.
    if (copied != std::vector<std::string>{expected}) {
      return "copied \"" + (copied.empty() ? "" : copied.front()) + "\", not \"" + expected + "\"";
    }
    return "";
  }

  std::string AnimationProblem(Tap tap, Field row) {
    const std::vector<std::string> glow{std::string(names::kGlowTrigger)};
    const std::vector<std::string> none;
    // Whole lists are compared, so a trigger fired twice fails like one fired on the wrong tap.
    for (auto* name : {"ResultGlow", "FlagGlow"}) {
      if (screen_.Object(name).animator->fired != (tap == Tap::Generate ? glow : none))
        return std::string(name) + " glowed wrongly";
    }
    for (Field field : kFields) {
      // The tapped row must glow even if the draw gave it the same value again, because the check
      // looks at the tap and not at the change.
      const bool redrawn = tap == Tap::Row && field == row;
      if (screen_.Object(RowName(field)).animator->fired != (redrawn ? glow : none)) {
        return std::string(RowName(field)) + " glowed wrongly";
      }
    }
    const std::vector<std::string> copied{std::string(names::kCopiedTrigger)};
    if (screen_.Object(names::kCopyConfirmation).animator->fired !=
        (tap == Tap::Copy ? copied : none)) {
      return "the copy was confirmed wrongly";
    }
    const std::vector<std::string> rotated =
        tap == Tap::Flag ? std::vector<std::string>{std::string(names::kRotationTrigger)}
                         : std::vector<std::string>{};
    return screen_.Object(names::kRotator).animator->fired == rotated ? ""
                                                                      : "the flag turned wrongly";
  }

  // Members are built in this order: host_ takes pointers to screen_ and draws_, and history_ is
  // read from host_, so these lines must not be reordered.
  StandardScreen screen_;
  SeededRandom draws_;
  Host host_;
  HistoryModel history_;
  // The index of the last tapped colour in the palette: 0 red, 1 blue, 2 green, and -1 before the
  // first.
  int theme_ = -1;
};

TEST(TapStorm, EveryRandomTapLeavesTheScreenShowingExactlyTheSelection) {
  const std::uint32_t seed = StormSeed();
  std::cout << "tap storm seed " << seed << " (MUSE_STORM_SEED=" << seed << " replays it)\n";
  RecordProperty("seed", std::to_string(seed));

  TapStorm storm(seed);
  // The standard fixes the output of mt19937 but not that of the distributions, so a seed repeats
  // the same taps with the same standard library.
  std::mt19937 taps(seed);
  std::uniform_int_distribution<int> pick(0, static_cast<int>(kTapNames.size()) - 1);
  for (int step = 1; step <= kSteps; ++step) {
    const auto tap = static_cast<Tap>(pick(taps));
    // The row comes from the card open before the tap. It is drawn even for taps that ignore it.
    const auto rows = RowsOf(storm.OpenCard().value_or(Card::Character));
    const Field row = rows[std::uniform_int_distribution<std::size_t>(0, rows.size() - 1)(taps)];
    const Selection before(storm.generator());
    storm.Press(tap, row);
    const std::string problem = storm.Problem(tap, row, before);
    // ASSERT ends the test at the first bad step, since later problems could be mere consequences
    // of it.
    ASSERT_TRUE(problem.empty()) << "seed " << seed << ", step " << step << " ("
                                 << kTapNames[static_cast<std::size_t>(tap)] << "): " << problem;
  }
}

}  // namespace
}  // namespace muse::testing
