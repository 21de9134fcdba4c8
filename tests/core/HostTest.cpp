/*
 * Runs a whole host and checks what a start leaves behind: the visible panel, the drawn texts, the
 * fired animations, the log and the first advertising call. The same start is repeated on an empty
 * scene and with no services, where faults may be reported but the remaining steps still run. The
 * last test covers redrawing one field by its label name after a start. Reports are expected once
 * per fault, however often the fault is met.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "StandardScreen.h"

namespace muse::testing {
namespace {

TEST(HostStartUp, ShowsAFreshEnglishCharacterOnTheCharacterPanel) {
  StandardScreen screen;
  // Eight numbers for the character, then 1, 1 for the item and 2 for the place. With a syllable
  // count of 2 the 48 is drawn but unused, which gives "Motri".
  screen.random.Push({12, 10, 48, 2, 3, 1, 1, 0, 1, 1, 2});
  auto host = screen.MakeHost();
  host->Run();

  EXPECT_EQ(host->navigation.category, "NPC");
  EXPECT_TRUE(screen.Object("NPCPanel").visible);
  EXPECT_FALSE(screen.Object("MagicalPanel").visible);
  EXPECT_FALSE(screen.Object("PlacePanel").visible);
  EXPECT_EQ(screen.scene.Text("NPCname"), "Motri");
  EXPECT_EQ(screen.scene.Text("alignment"), "Evil");
  EXPECT_EQ(screen.scene.Text("goal"), "To spread the good word");
  EXPECT_EQ(screen.scene.Text("how"), "Muscle");
  EXPECT_EQ(screen.scene.Text("particularity"), "Strange hat");
  EXPECT_EQ(screen.scene.Text("magical"), "The Bracelet of Death");
  EXPECT_EQ(screen.scene.Text("place"), "A turbulent river");
  // A start generates once, so the glow fires once. The flag does not rotate, because the language
  // is applied rather than switched.
  EXPECT_EQ(screen.Object("ResultGlow").animator->fired, std::vector<std::string>{"glow"});
  EXPECT_TRUE(screen.Object("Rotator").animator->fired.empty());
  EXPECT_EQ(screen.log.lines, (std::vector<std::string>{"generate", "Banner showed !"}));
  EXPECT_EQ(screen.advertising.calls.front(), "initialise app-id-sample");
}

TEST(HostStartUp, TheStoreIsFilledAndInEnglishBeforeTheFirstDraw) {
  StandardScreen screen;
  auto host = screen.MakeHost();
  host->Run();
  ASSERT_FALSE(screen.random.ranges.empty());
  // An upper end of 132 on the first draw shows that the syllable table was already filled.
  EXPECT_EQ(screen.random.ranges.front(), (std::pair<std::int32_t, std::int32_t>{0, 132}));
  const auto english =
      std::find(screen.scene.events.begin(), screen.scene.events.end(), "english_flag: show");
  const auto panel =
      std::find(screen.scene.events.begin(), screen.scene.events.end(), "NPCPanel: show");
  // Both iterators point into the same vector, so the comparison is one of time order. If the flag
  // event were absent, its iterator would be the end and this check would fail.
  EXPECT_LT(english, panel);
  EXPECT_NE(panel, screen.scene.events.end());
}

TEST(HostStartUp, AnEmptyScreenIsReportedOnceAndNothingCrashes) {
  MemoryScene scene;
  ScriptedRandom random;
  MemoryLog log;
  // The last two services are null and the scene holds no objects, so both kinds of absence are
  // met in one run.
  Host host(HostServices{&scene, &random, &log, nullptr, nullptr}, {}, {});
  host.Run();
  host.generator.Generate();
  host.store.SwitchLanguage();
  host.themes.Blue();

  // Sorting a copy brings equal lines together, so adjacent_find detects a repeat anywhere in the
  // log. The calls after Run meet some of the same faults again, which is what could cause one.
  auto sorted = log.lines;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a repeated report";
  const auto logged = [&](const char* line) {
    return std::find(log.lines.begin(), log.lines.end(), line) != log.lines.end();
  };
  EXPECT_TRUE(logged("no screen object named \"Generator\": nothing generated"));
  EXPECT_TRUE(logged("Generator.place has no text label"));
  EXPECT_TRUE(logged("AdsManager.package is not wired: no banner"));
  EXPECT_TRUE(logged("theme 1 needs 2 colours in ColorList, it has 0"));
  // Without the Generator object nothing is generated, and without the advertising package no
  // banner appears, so neither success line may be logged.
  EXPECT_FALSE(logged("generate"));
  EXPECT_FALSE(logged("Banner showed !"));
}

TEST(HostStartUp, NoServicesAtAllIsSafe) {
  Host host({}, {}, {});
  host.Run();
  host.generator.Generate();
  host.store.SwitchLanguage();
  host.navigation.ShowPlacePanel();
  host.themes.Green();
  // The store works without services: its tables are filled and the switch still moves the
  // language from "en" to "fr".
  EXPECT_EQ(host.store.language, "fr");
  EXPECT_EQ(host.store.Goal_List.size(), 99U);
}

// The screen names the field to redraw by its label; a name no row shows is reported once and
// changes nothing, whichever host passed it on.
TEST(HostOperations, RedrawFindsTheFieldByItsLabelAndReportsAnUnknownLabelOnce) {
  StandardScreen screen;
  screen.random.Push({12, 10, 48, 2, 3, 1, 1, 0, 1, 1, 2});
  auto host = screen.MakeHost();
  host->Run();
  screen.log.lines.clear();

  // One number is enough, since just the goal is drawn again. The redraw also becomes a step in
  // the history, so going back is possible.
  screen.random.Push({10});
  host->Redraw("goal");
  EXPECT_EQ(screen.scene.Text("goal"), "To clear their name");
  EXPECT_TRUE(host->CanGoBack());

  screen.scene.events.clear();
  // The draw count is taken before the bad label is used, to show that the lookup fails before a
  // number is drawn.
  const std::size_t draws = screen.random.ranges.size();
  host->Redraw("goalRow");
  host->Redraw("goalRow");
  EXPECT_EQ(screen.random.ranges.size(), draws);
  EXPECT_TRUE(screen.scene.events.empty());
  EXPECT_EQ(screen.log.lines,
            std::vector<std::string>{"no result row shows a label named \"goalRow\""});
}

}  // namespace
}  // namespace muse::testing
