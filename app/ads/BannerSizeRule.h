#pragma once

#include <QSizeF>

#include "screen/Advertising.h"

namespace muse::app {

// The anchored adaptive banner for a screen of `screen` device-independent
// pixels: as wide as the screen in `orientation`, width × 50 / 320 high, at
// least 50 and at most the smaller of 90 and 15 % of the screen's short side.
// The 50 floor wins on screens too short for both, so a standard creative fits.
BannerSize AnchoredAdaptiveBannerSize(QSizeF screen, Orientation orientation);

}  // namespace muse::app
