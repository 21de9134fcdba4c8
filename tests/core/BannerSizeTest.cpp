/*
 * Checks the banner size computed from a screen's width, height and orientation, one named table
 * row per test. The rows agree with one formula: the orientation picks the longer or the shorter
 * side as the banner's width, and the height is 15 percent of the shorter side, held between 50
 * and 90.
 */
#include <gtest/gtest.h>

#include "ads/BannerSizeRule.h"

namespace muse::testing {
namespace {

struct BannerCase {
  const char* name;
  double width;
  double height;
  Orientation orientation;
  BannerSize expected;
};

class BannerSizeTest : public ::testing::TestWithParam<BannerCase> {};

// The anchored adaptive size of the stand-in advertising package.
TEST_P(BannerSizeTest, FollowsTheWidthWithinItsBounds) {
  const BannerCase& c = GetParam();
  EXPECT_EQ(AnchoredAdaptiveBannerSize(c.width, c.height, c.orientation), c.expected);
}

constexpr auto kLandscape = Orientation::Landscape;
constexpr auto kPortrait = Orientation::Portrait;

// The 390 by 844 row pins the rounding: 15 percent of 390 is 58.5 and 58 is expected. For 640 by
// 300 the 45 is raised to 50, and for 1280 by 800 the 120 is cut to 90. A zero or negative size
// gives width 0 but still height 50.
INSTANTIATE_TEST_SUITE_P(
    Screens, BannerSizeTest,
    ::testing::Values(BannerCase{"PhoneLandscape15PercentOf360", 800, 360, kLandscape, {800, 54}},
                      BannerCase{"HeldUprightLandscapeAsked", 360, 800, kLandscape, {800, 54}},
                      BannerCase{"Portrait360Wide", 360, 800, kPortrait, {360, 54}},
                      BannerCase{"PhoneOf390By844", 390, 844, kLandscape, {844, 58}},
                      BannerCase{"Tablet90Cap", 1280, 800, kLandscape, {1280, 90}},
                      BannerCase{"PortraitTablet90Cap", 800, 1280, kPortrait, {800, 90}},
                      BannerCase{"ShortScreen50FloorWins", 640, 300, kLandscape, {640, 50}},
                      BannerCase{"Narrow50Floor", 300, 320, kPortrait, {300, 50}},
                      BannerCase{"FractionalWidthRounds", 800.4, 600, kLandscape, {800, 90}},
                      BannerCase{"NoScreenYet", 0, 0, kLandscape, {0, 50}},
                      BannerCase{"NegativeSizeIsEmpty", -1, -1, kLandscape, {0, 50}}),
    [](const ::testing::TestParamInfo<BannerCase>& info) { return info.param.name; });

}  // namespace
}  // namespace muse::testing
