#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/Records.h"
#include "screen/FaultLog.h"
#include "screen/TextLabel.h"

namespace muse {

inline bool InRange(std::int32_t index, std::size_t count) {
  return index >= 0 && static_cast<std::size_t>(index) < count;
}

// The syllables at `first`, `second` and, unless `syllables` is 2, `third`, with the first
// letter upper-cased, into `name`; false, with `name` untouched, when an index is outside `parts`.
bool ComposeName(const std::vector<std::string>& parts, std::int32_t first, std::int32_t second,
                 std::int32_t third, std::int32_t syllables, std::string& name);

// The type, one space and the ending, both in `language`, into `item`; false, with `item`
// untouched, when an index is outside its list.
bool ComposeItem(const std::vector<ObjectType_data>& types, const std::vector<ObjectEnd_data>& ends,
                 std::int32_t type, std::int32_t end, std::string_view language, std::string& item);

// Writes the name of `ComposeName` into `label`, through `buffer`; a missing label or syllable
// is reported instead.
void ShowName(FaultLog* faults, TextLabel* label, const std::vector<std::string>& parts,
              std::int32_t first, std::int32_t second, std::int32_t third, std::int32_t syllables,
              std::string& buffer);

// Writes the item of `ComposeItem` into `label`, through `buffer`; a missing label or entry is
// reported instead.
void ShowItem(FaultLog* faults, TextLabel* label, const std::vector<ObjectType_data>& types,
              const std::vector<ObjectEnd_data>& ends, std::int32_t type, std::int32_t end,
              std::string_view language, std::string& buffer);

// Writes entry `index` of `list` in `language` into `label`, the label of the generator's
// field `field`; a missing label or entry is reported instead.
template <class List>
void ShowEntry(FaultLog* faults, TextLabel* label, std::string_view field, const List& list,
               std::int32_t index, std::string_view listName, std::string_view language) {
  if (label == nullptr) {
    Report(faults, "Generator." + std::string(field) + " has no text label");
  } else if (!InRange(index, list.size())) {
    Report(faults, std::string(listName) + " has no entry to show in " + std::string(field));
  } else {
    label->SetText(InLanguage(list[static_cast<std::size_t>(index)], language));
  }
}

}  // namespace muse
