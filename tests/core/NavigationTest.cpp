/*
 * Checks how the navigation's current category steers the screen and the generator. Showing a
 * panel sets the category and hides the other panels without drawing anything; Generate then draws
 * and rewrites only the labels of that category, and glows. The tests compare the labels' write
 * counts before and after, so a label rewritten with the same text is noticed too. The last test
 * runs the navigation without a screen and reads its reports.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "StandardScreen.h"

namespace muse::testing {
namespace {

class NavigationTest : public ::testing::Test {
 protected:
  // Nothing is scripted here, as most tests compare with the state after start-up and not with
  // particular texts.
  NavigationTest() : host(screen.MakeHost()) { host->Run(); }

  // Every label's write count, so that a test can tell which ones an operation touched.
  std::vector<int> Writes() {
    std::vector<int> writes;
    for (const char* name :
         {"NPCname", "alignment", "goal", "how", "particularity", "magical", "place"}) {
      writes.push_back(screen.Object(name).label->writes);
    }
    return writes;
  }

  StandardScreen screen;
  std::unique_ptr<Host> host;
  NavigationManager& navigation = host->navigation;
};

// The Show method to call, the category it must set and which of the three panels must then be
// visible.
struct PanelCase {
  void (NavigationManager::*show)();
  const char* category;
  bool npc, magical, place;

  friend void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.category; }
};

class ShowPanelTest : public NavigationTest, public ::testing::WithParamInterface<PanelCase> {};

INSTANTIATE_TEST_SUITE_P(
    Panels, ShowPanelTest,
    ::testing::Values(PanelCase{&NavigationManager::ShowNPCPanel, "NPC", true, false, false},
                      PanelCase{&NavigationManager::ShowMagicalPanel, "magical", false, true,
                                false},
                      PanelCase{&NavigationManager::ShowPlacePanel, "place", false, false, true}));

TEST_P(ShowPanelTest, ShowsOnlyItsPanelAndNeverGenerates) {
  const PanelCase& c = GetParam();
  const std::vector<int> before = Writes();
  // The second round shows a panel that is already open, which must neither hide it nor write to a
  // label.
  for (int twice = 0; twice < 2; ++twice) {
    (navigation.*c.show)();
    EXPECT_EQ(navigation.category, c.category);
    EXPECT_EQ(screen.Object("NPCPanel").visible, c.npc);
    EXPECT_EQ(screen.Object("MagicalPanel").visible, c.magical);
    EXPECT_EQ(screen.Object("PlacePanel").visible, c.place);
  }
  EXPECT_EQ(Writes(), before);
}

struct GenerateCase {
  void (NavigationManager::*show)();
  std::vector<int> renewed;  // extra writes per label after one Generate
  std::size_t draws;

  friend void PrintTo(const GenerateCase& c, std::ostream* os) { *os << c.draws << " draws"; }
};

class GenerateTest : public NavigationTest, public ::testing::WithParamInterface<GenerateCase> {};

// `renewed` follows the label order of Writes. The character takes 8 draws for 5 labels, since the
// name alone needs three syllables and a count; the item takes 2 draws for its one label.
INSTANTIATE_TEST_SUITE_P(
    Categories, GenerateTest,
    ::testing::Values(GenerateCase{&NavigationManager::ShowNPCPanel, {1, 1, 1, 1, 1, 0, 0}, 8},
                      GenerateCase{&NavigationManager::ShowMagicalPanel, {0, 0, 0, 0, 0, 1, 0}, 2},
                      GenerateCase{&NavigationManager::ShowPlacePanel, {0, 0, 0, 0, 0, 0, 1}, 1}));

TEST_P(GenerateTest, RenewsOnlyTheCurrentCategoryThenGlows) {
  const GenerateCase& c = GetParam();
  (navigation.*c.show)();
  const std::vector<int> before = Writes();
  // Cleared after the panel is shown, so that the start-up draws and events are not counted with
  // those of the one Generate below.
  screen.random.ranges.clear();
  screen.scene.events.clear();

  host->generator.Generate();

  std::vector<int> renewed = Writes();
  // Turns the new totals into the writes made since `before`.
  for (std::size_t i = 0; i < renewed.size(); ++i) renewed[i] -= before[i];
  EXPECT_EQ(renewed, c.renewed);
  EXPECT_EQ(screen.random.ranges.size(), c.draws);
  EXPECT_EQ(screen.scene.events, (Events{"ResultGlow: fire glow", "FlagGlow: fire glow"}));
}

TEST_F(NavigationTest, MagicalGenerateChangesOnlyTheItemIndices) {
  navigation.ShowMagicalPanel();
  // A copy of the generator as it is now, while `after` refers to the live one and so shows what
  // the draw changed.
  const Generator before = host->generator;
  // The highest row of each list: the draws are from 0 to 36 and from 0 to 50. A bound one too low
  // would show here.
  screen.random.Push({36, 50});
  host->generator.Generate();
  const Generator& after = host->generator;
  EXPECT_EQ(after.rand_magicalType, 36);
  EXPECT_EQ(after.rand_magicalEnd, 50);
  EXPECT_EQ(screen.scene.Text("magical"), "The Amulet of Abundance");
  EXPECT_EQ(after.rand_name1, before.rand_name1);
  EXPECT_EQ(after.rand_goal, before.rand_goal);
  EXPECT_EQ(after.rand_place1, before.rand_place1);
}

TEST_F(NavigationTest, AnUnknownCategoryOnlyGlows) {
  for (const char* category : {"Magical", "npc", ""}) {
    // Set directly, since the Show methods give only known names. The match is exact, so "Magical"
    // and "npc" are unknown too. Nothing is drawn or written, yet both glows still fire.
    navigation.category = category;
    const std::vector<int> before = Writes();
    screen.random.ranges.clear();
    screen.scene.events.clear();
    host->generator.Generate();
    EXPECT_EQ(Writes(), before) << category;
    EXPECT_TRUE(screen.random.ranges.empty()) << category;
    EXPECT_EQ(screen.scene.events.size(), 2U) << category;
  }
}

TEST(UnwiredNavigation, ShowsReportEachMissingPanelOnce) {
  MemoryLog log;
  FaultLog faults(&log);
  NavigationManager navigation;
  // Has to be set before OnStart, so that its reports reach the log.
  navigation.faults = &faults;
  navigation.OnStart();
  navigation.ShowPlacePanel();
  // The category changes even though no panel is there to show. Each report appears once, however
  // often a missing panel is needed.
  EXPECT_EQ(navigation.category, "place");
  EXPECT_EQ(log.lines, (std::vector<std::string>{
                           "NavigationManager.NPCPanel is not wired",
                           "NavigationManager.MagicalPanel is not wired",
                           "NavigationManager.PlacePanel is not wired",
                           "no screen object named \"Generator\": nothing generated",
                       }));
}

}  // namespace
}  // namespace muse::testing
