/*
 * Works out the size of an anchored banner from the screen's size and orientation. The width comes
 * first, and the height follows from it, capped and then raised to the floor.
 */
#include "ads/BannerSizeRule.h"

#include <algorithm>
#include <cmath>

namespace muse {
namespace {

constexpr double kAspect = 50.0 / 320.0;
constexpr int kMinHeight = 50;
constexpr int kMaxHeight = 90;
constexpr double kMaxShareOfShortSide = 0.15;

}  // namespace

BannerSize AnchoredAdaptiveBannerSize(double width, double height, Orientation orientation) {
  // A negative size (no window yet) counts as an empty screen.
  const double longSide = std::max({0.0, width, height});
  const double shortSide = std::max(0.0, std::min(width, height));
  const int bannerWidth =
      static_cast<int>(std::lround(orientation == Orientation::Landscape ? longSide : shortSide));
  const int cap =
      std::min(kMaxHeight, static_cast<int>(std::floor(shortSide * kMaxShareOfShortSide)));
  // The floor is applied last, so it beats the cap: 640 × 360 in landscape gives min(100, 54) =
  // 54, while an empty screen gives 0 × 50.
  const int bannerHeight =
      std::max(kMinHeight, std::min(static_cast<int>(std::lround(bannerWidth * kAspect)), cap));
  return {bannerWidth, bannerHeight};
}

}  // namespace muse
