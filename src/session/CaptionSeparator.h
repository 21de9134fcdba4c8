#pragma once

#include <string_view>

namespace muse {

// What stands between a caption and its text, as in "Goal: To find love", for a copied line and
// for what a screen reader reads of a row alike; French sets a no-break space before the colon.
constexpr std::string_view CaptionSeparator(bool french) { return french ? "\u00a0: " : ": "; }

}  // namespace muse
