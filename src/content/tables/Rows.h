#pragma once

#include <span>
#include <string_view>

namespace muse::tables {

// One row of a bilingual table as it is built into the app.
struct BilingualRow {
  std::string_view fr;
  std::string_view en;
};

std::span<const std::string_view> NameRows();
std::span<const BilingualRow> AlignmentRows();
std::span<const BilingualRow> GoalRows();
std::span<const BilingualRow> HowRows();
std::span<const BilingualRow> ParticularityRows();
std::span<const BilingualRow> ObjectTypeRows();
std::span<const BilingualRow> ObjectEndRows();
std::span<const BilingualRow> PlaceRows();

}  // namespace muse::tables
