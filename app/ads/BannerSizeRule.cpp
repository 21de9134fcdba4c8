/*
 * Works out a banner's width and height in whole pixels from the screen's size and orientation.
 */
#include "ads/BannerSizeRule.h"

#include <algorithm>
#include <cmath>

namespace muse::app {
namespace {

constexpr double kAspect = 50.0 / 320.0;
constexpr int kMinHeight = 50;
constexpr int kMaxHeight = 90;
constexpr double kMaxShareOfShortSide = 0.15;

}  // namespace

BannerSize AnchoredAdaptiveBannerSize(QSizeF screen, Orientation orientation) {
  // An invalid size (no window yet) counts as an empty screen.
  const double longSide = std::max({0.0, screen.width(), screen.height()});
  const double shortSide = std::max(0.0, std::min(screen.width(), screen.height()));
  const int width =
      static_cast<int>(std::lround(orientation == Orientation::Landscape ? longSide : shortSide));
  const int cap =
      std::min(kMaxHeight, static_cast<int>(std::floor(shortSide * kMaxShareOfShortSide)));
  // A 360 by 800 screen in portrait has a cap of 54, so 56.25 rounds to 56 and is cut to 54. An
  // empty screen gives width 0 and height 50.
  const int height =
      std::max(kMinHeight, std::min(static_cast<int>(std::lround(width * kAspect)), cap));
  return {width, height};
}

}  // namespace muse::app
