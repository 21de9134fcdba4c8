#pragma once

#include <string_view>

namespace muse::testing {

// The text of links.tsv, built in.
std::string_view LinkTableText();

}  // namespace muse::testing
