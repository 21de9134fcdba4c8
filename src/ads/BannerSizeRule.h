#pragma once

#include "screen/Advertising.h"

namespace muse {

// The stand-in advertising package's anchored adaptive banner, the same for every host, for a
// screen of `width` × `height` device-independent pixels: as wide as the screen in
// `orientation`, width × 50 / 320 high, at least 50 and at most the smaller of 90 and 15 % of
// the screen's short side. The 50 floor wins on screens too short for both, so a standard
// creative fits.
BannerSize AnchoredAdaptiveBannerSize(double width, double height, Orientation orientation);

}  // namespace muse
