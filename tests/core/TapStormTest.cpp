#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <iostream>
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

enum class Tap { NPCTab, MagicalTab, PlaceTab, Generate, Flag, Red, Blue, Green };
constexpr std::array kTapNames{"character tab", "magic item tab", "place tab", "generate", "flag",
                               "red",           "blue",           "green"};

std::uint32_t StormSeed() {
  if (const char* fixed = std::getenv("MUSE_STORM_SEED")) {
    return static_cast<std::uint32_t>(std::stoul(fixed));
  }
  return std::random_device{}();
}

// The selection state, by the category that renews it.
struct Selection {
  std::array<std::int32_t, 8> npc;
  std::array<std::int32_t, 2> magical;
  std::int32_t place;

  explicit Selection(const Generator& g)
      : npc{g.rand_name1, g.rand_name2, g.rand_name3, g.rand_syllab,
            g.rand_align, g.rand_goal,  g.rand_how,   g.rand_particularity},
        magical{g.rand_magicalType, g.rand_magicalEnd},
        place(g.rand_place1) {}
};

bool InRange(std::int32_t index, std::size_t size) {
  return index >= 0 && static_cast<std::size_t>(index) < size;
}

// The built-in rows are the oracle, not the store's copies of them.
std::string Expected(std::span<const tables::BilingualRow> rows, std::int32_t index, bool french) {
  const auto& row = rows[static_cast<std::size_t>(index)];
  return std::string(french ? row.fr : row.en);
}

std::string ExpectedName(const Generator& g) {
  const auto syllables = tables::NameRows();
  std::string name(syllables[static_cast<std::size_t>(g.rand_name1)]);
  name += syllables[static_cast<std::size_t>(g.rand_name2)];
  if (g.rand_syllab == 3) name += syllables[static_cast<std::size_t>(g.rand_name3)];
  if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 32);
  return name;
}

class TapStorm {
 public:
  explicit TapStorm(std::uint32_t seed)
      : draws_(seed ^ 0x9E3779B9U),
        host_(HostServices{&screen_.scene, &draws_, &screen_.log, &screen_.localisation,
                           &screen_.advertising},
              screen_.palette, AdSettings{"app", "unit"}) {
    host_.Run();
  }

  void Press(Tap tap) {
    for (std::string_view name :
         {std::string_view("ResultGlow"), std::string_view("FlagGlow"), names::kRotator})
      screen_.Object(name).animator->fired.clear();
    screen_.localisation.languages.clear();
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
        host_.generator.Generate();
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
    }
  }

  // What the screen shows that it should not, or an empty text.
  std::string Problem(Tap tap, const Selection& before) {
    if (auto problem = IndexProblem(); !problem.empty()) return problem;
    if (auto problem = PanelProblem(); !problem.empty()) return problem;
    if (auto problem = LabelProblem(); !problem.empty()) return problem;
    if (auto problem = LanguageProblem(tap); !problem.empty()) return problem;
    if (auto problem = ThemeProblem(); !problem.empty()) return problem;
    if (auto problem = RenewalProblem(tap, before); !problem.empty()) return problem;
    return AnimationProblem(tap);
  }

  const Generator& generator() const { return host_.generator; }

 private:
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
    const bool shown = screen_.Object(names::kNPCPanel).visible == (category == "NPC") &&
                       screen_.Object(names::kMagicalPanel).visible == (category == "magical") &&
                       screen_.Object(names::kPlacePanel).visible == (category == "place");
    return shown ? "" : "the visible panel is not the one of category " + category;
  }

  std::string LabelProblem() {
    const Generator& g = host_.generator;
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
    if (screen_.Object(names::kFrenchFlag).visible != french ||
        screen_.Object(names::kEnglishFlag).visible == french) {
      return "the flag shown is not the one of language " + language;
    }
    const auto& told = screen_.localisation.languages;
    if (tap == Tap::Flag &&
        told != std::vector<std::string>{std::string(french ? names::kFrench : names::kEnglish)}) {
      return "the captions were not told the new language once";
    }
    if (tap != Tap::Flag && !told.empty()) return "the captions changed language without the flag";
    return "";
  }

  std::string ThemeProblem() {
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

  // Only generate renews the selection, and only the current category's part of it.
  std::string RenewalProblem(Tap tap, const Selection& before) const {
    const Selection after(host_.generator);
    const std::string& category = host_.navigation.category;
    const bool renewing = tap == Tap::Generate;
    if (after.npc != before.npc && !(renewing && category == "NPC")) return "the character changed";
    if (after.magical != before.magical && !(renewing && category == "magical")) {
      return "the magic item changed";
    }
    if (after.place != before.place && !(renewing && category == "place"))
      return "the place changed";
    return "";
  }

  std::string AnimationProblem(Tap tap) {
    const std::vector<std::string> glowed =
        tap == Tap::Generate ? std::vector<std::string>{std::string(names::kGlowTrigger)}
                             : std::vector<std::string>{};
    for (auto* name : {"ResultGlow", "FlagGlow"}) {
      if (screen_.Object(name).animator->fired != glowed)
        return std::string(name) + " glowed wrongly";
    }
    const std::vector<std::string> rotated =
        tap == Tap::Flag ? std::vector<std::string>{std::string(names::kRotationTrigger)}
                         : std::vector<std::string>{};
    return screen_.Object(names::kRotator).animator->fired == rotated ? ""
                                                                      : "the flag turned wrongly";
  }

  StandardScreen screen_;
  SeededRandom draws_;
  Host host_;
  int theme_ = -1;
};

TEST(TapStorm, EveryRandomTapLeavesTheScreenShowingExactlyTheSelection) {
  const std::uint32_t seed = StormSeed();
  std::cout << "tap storm seed " << seed << " (MUSE_STORM_SEED=" << seed << " replays it)\n";
  RecordProperty("seed", std::to_string(seed));

  TapStorm storm(seed);
  std::mt19937 taps(seed);
  std::uniform_int_distribution<int> pick(0, static_cast<int>(kTapNames.size()) - 1);
  for (int step = 1; step <= kSteps; ++step) {
    const auto tap = static_cast<Tap>(pick(taps));
    const Selection before(storm.generator());
    storm.Press(tap);
    const std::string problem = storm.Problem(tap, before);
    ASSERT_TRUE(problem.empty()) << "seed " << seed << ", step " << step << " ("
                                 << kTapNames[static_cast<std::size_t>(tap)] << "): " << problem;
  }
}

}  // namespace
}  // namespace muse::testing
