#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace muse {

// The shape shared by every table's record; `Table` only keeps the seven types distinct.
template <class Table>
struct BilingualEntry {
  BilingualEntry(std::string new_fr, std::string new_en)
      : name_fr(std::move(new_fr)), name_en(std::move(new_en)) {}

  std::string name_fr;
  std::string name_en;
};

using Alignment_data = BilingualEntry<struct AlignmentTable>;
using Goal_data = BilingualEntry<struct GoalTable>;
using How_data = BilingualEntry<struct HowTable>;
using Particularity_data = BilingualEntry<struct ParticularityTable>;
using ObjectType_data = BilingualEntry<struct ObjectTypeTable>;
using ObjectEnd_data = BilingualEntry<struct ObjectEndTable>;
using Place_data = BilingualEntry<struct PlaceTable>;

// Exactly "fr" means French; every other code, the empty one included, means English.
constexpr bool IsFrench(std::string_view language) { return language == "fr"; }

template <class Table>
std::string_view InLanguage(const BilingualEntry<Table>& entry, std::string_view language) {
  return IsFrench(language) ? entry.name_fr : entry.name_en;
}

}  // namespace muse
