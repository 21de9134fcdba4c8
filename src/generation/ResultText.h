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
inline bool ComposeName(const std::vector<std::string>& parts, std::int32_t first,
                        std::int32_t second, std::int32_t third, std::int32_t syllables,
                        std::string& name) {
  if (!InRange(first, parts.size()) || !InRange(second, parts.size()) ||
      !InRange(third, parts.size())) {
    return false;
  }
  name.assign(parts[static_cast<std::size_t>(first)]);
  name.append(parts[static_cast<std::size_t>(second)]);
  if (syllables != 2) name.append(parts[static_cast<std::size_t>(third)]);
  // The empty syllable can come first; the name then starts with the next one, capitalised.
  if (!name.empty() && name.front() >= 'a' && name.front() <= 'z') {
    name.front() = static_cast<char>(name.front() - 'a' + 'A');
  }
  return true;
}

// The type, one space and the ending, both in `language`, into `item`; false, with `item`
// untouched, when an index is outside its list.
inline bool ComposeItem(const std::vector<ObjectType_data>& types,
                        const std::vector<ObjectEnd_data>& ends, std::int32_t type,
                        std::int32_t end, std::string_view language, std::string& item) {
  if (!InRange(type, types.size()) || !InRange(end, ends.size())) return false;
  item.assign(InLanguage(types[static_cast<std::size_t>(type)], language));
  item.push_back(' ');
  item.append(InLanguage(ends[static_cast<std::size_t>(end)], language));
  return true;
}

// Writes the name of `ComposeName` into `label`, through `buffer`; a missing label or syllable
// is reported instead.
inline void ShowName(FaultLog* faults, TextLabel* label, const std::vector<std::string>& parts,
                     std::int32_t first, std::int32_t second, std::int32_t third,
                     std::int32_t syllables, std::string& buffer) {
  if (!ComposeName(parts, first, second, third, syllables, buffer)) {
    Report(faults, "NamePart_List has no syllable to show in NPCname");
  } else if (label == nullptr) {
    Report(faults, "Generator.NPCname has no text label");
  } else {
    label->SetText(buffer);
  }
}

// Writes the item of `ComposeItem` into `label`, through `buffer`; a missing label or entry is
// reported instead.
inline void ShowItem(FaultLog* faults, TextLabel* label, const std::vector<ObjectType_data>& types,
                     const std::vector<ObjectEnd_data>& ends, std::int32_t type, std::int32_t end,
                     std::string_view language, std::string& buffer) {
  if (label == nullptr) {
    Report(faults, "Generator.magical has no text label");
  } else if (!ComposeItem(types, ends, type, end, language, buffer)) {
    Report(faults, "ObjectType_List or ObjectEnd_List has no entry to show in magical");
  } else {
    label->SetText(buffer);
  }
}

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
