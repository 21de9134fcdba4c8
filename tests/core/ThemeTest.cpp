/*
 * Checks how applying a colour theme tints the images of an in-memory screen, and what is logged
 * when lists or objects do not fit. The fixture builds the standard screen, makes a host from it
 * and runs it, so its tests begin after start-up, with two lines already logged. A test then
 * alters the lists or the scene, applies a theme, and reads the tint an image recorded or the log.
 * The last test wires a manager by hand, without screen or host.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "StandardScreen.h"

namespace muse::testing {
namespace {

class ThemeTest : public ::testing::Test {
 protected:
  ThemeTest() : host(screen.MakeHost()) { host->Run(); }

  Tint TintOf(std::string_view name) { return screen.Object(name).image->tint; }

  StandardScreen screen;
  // Members are initialised in the order declared: the host is made from `screen`, and `themes`
  // refers into the host, so neither may move up.
  std::unique_ptr<Host> host;
  ThemeManager& themes = host->themes;
};

struct ThemeCase {
  void (ThemeManager::*apply)();
  std::size_t index;

  friend void PrintTo(const ThemeCase& c, std::ostream* os) { *os << "theme " << c.index; }
};

class ApplyThemeTest : public ThemeTest, public ::testing::WithParamInterface<ThemeCase> {};

INSTANTIATE_TEST_SUITE_P(Themes, ApplyThemeTest,
                         ::testing::Values(ThemeCase{&ThemeManager::Red, 0},
                                           ThemeCase{&ThemeManager::Blue, 1},
                                           ThemeCase{&ThemeManager::Green, 2}));

TEST_P(ApplyThemeTest, TintsThemedAndGlowImagesWithTheirListsColour) {
  const ThemeCase& c = GetParam();
  (themes.*c.apply)();
  (themes.*c.apply)();
  const Tint main = ToTint(screen.palette.main[c.index]);
  const Tint glow = ToTint(screen.palette.glow[c.index]);
  EXPECT_EQ(TintOf("Background"), main);
  EXPECT_EQ(TintOf("Frame"), main);
  EXPECT_EQ(TintOf("ResultGlow"), glow);
  EXPECT_EQ(TintOf("FlagGlow"), glow);
  EXPECT_TRUE(screen.log.lines.size() == 2U) << "only the start-up lines";
}

TEST_F(ThemeTest, ChannelsAreFractionsOf255AlphaIncluded) {
  themes.ColorList[1] = {0, 255, 51, 128};
  themes.Blue();
  const Tint tint = TintOf("Background");
  EXPECT_FLOAT_EQ(tint.red, 0.0F);
  EXPECT_FLOAT_EQ(tint.green, 1.0F);
  // 51 / 255 is 0.2, and 128 / 255 below shows that alpha is scaled in the same way.
  EXPECT_FLOAT_EQ(tint.blue, 0.2F);
  EXPECT_FLOAT_EQ(tint.alpha, 128.0F / 255.0F);
}

TEST_F(ThemeTest, NoThemeIsAppliedAtStartUp) {
  EXPECT_EQ(screen.Object("Background").image->tints, 0);
  EXPECT_EQ(screen.Object("ResultGlow").image->tints, 0);
}

TEST_F(ThemeTest, AShortListIsReportedOnceAndTheOtherListStillApplies) {
  themes.ColorList.resize(2);
  themes.Green();
  themes.Green();
  themes.Blue();
  // Only Blue tints the background: Green needs index 2, which a list of two lacks.
  EXPECT_EQ(screen.Object("Background").image->tints, 1);
  EXPECT_EQ(TintOf("ResultGlow"), ToTint(screen.palette.glow[1]));
  EXPECT_EQ(screen.log.lines.back(), "theme 2 needs 3 colours in ColorList, it has 2");
  EXPECT_EQ(screen.log.lines.size(), 3U);
}

TEST_F(ThemeTest, AnObjectWithoutImageIsReportedAndTheOthersAreTinted) {
  screen.Object("Background").image.reset();
  themes.Red();
  themes.Red();
  EXPECT_EQ(TintOf("Frame"), ToTint(screen.palette.main[0]));
  EXPECT_EQ(screen.log.lines.back(), "themed object \"Background\" has no image");
  // Two start-up lines and one report, although Red ran twice.
  EXPECT_EQ(screen.log.lines.size(), 3U);
}

TEST(UnwiredThemes, EmptyListsAndNoGeneratorAreReported) {
  MemoryLog log;
  FaultLog faults(&log);
  ThemeManager themes;
  themes.faults = &faults;
  themes.Red();
  EXPECT_EQ(log.lines, (std::vector<std::string>{
                           "theme 0 needs 1 colour in ColorList, it has 0",
                           "ThemeManager.Generator is not wired: glow images keep their colour",
                       }));
}

}  // namespace
}  // namespace muse::testing
