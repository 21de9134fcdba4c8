#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "generation/Field.h"
#include "screen/FaultLog.h"
#include "screen/TextLabel.h"

namespace muse {
namespace result_text {

inline bool InRange(std::int32_t index, std::size_t count) {
  return index >= 0 && static_cast<std::size_t>(index) < count;
}

// The lists `field` shows entries of, as faults name them: "ObjectType_List or ObjectEnd_List".
inline std::string ListsOf(const FieldInfo& field) {
  std::string lists;
  const StoreList* previous = nullptr;
  for (const SelectionIndex& index : field.indices) {
    if (index.list->text == nullptr || index.list == previous) continue;
    if (!lists.empty()) lists += " or ";
    lists += index.list->name;
    previous = index.list;
  }
  return lists;
}

}  // namespace result_text

// Both inline, as every label a generation writes goes through them.

// The text of `field` for the generator's selection, in its store's language, made in `buffer`
// where it has to be made; nothing when an index is outside its list. A name is its syllables
// with the first letter upper-cased; an item is its type, one space and its ending.
inline std::optional<std::string_view> FieldText(const FieldInfo& field, const Generator& generator,
                                                 std::string& buffer) {
  const NPCGenerator& store = *generator.NPCGenerator;
  const auto entry = [&](const SelectionIndex& index) -> std::optional<std::string_view> {
    const std::int32_t at = generator.*index.member;
    if (!result_text::InRange(at, index.list->size(store))) return std::nullopt;
    return index.list->text(store, static_cast<std::size_t>(at), store.language);
  };
  const auto& indices = field.indices;
  switch (field.shape) {
    case Shape::Entry:
      return entry(indices[0]);
    case Shape::Item: {
      const auto type = entry(indices[0]);
      const auto end = entry(indices[1]);
      if (!type || !end) return std::nullopt;
      buffer.assign(*type);
      buffer.push_back(' ');
      buffer.append(*end);
      return buffer;
    }
    case Shape::Name: {
      const auto first = entry(indices[0]);
      const auto second = entry(indices[1]);
      const auto third = entry(indices[2]);
      if (!first || !second || !third) return std::nullopt;
      buffer.assign(*first);
      buffer.append(*second);
      if (generator.*indices[3].member != 2) buffer.append(*third);
      // The empty syllable can come first; the name then starts with the next one, capitalised.
      if (!buffer.empty() && buffer.front() >= 'a' && buffer.front() <= 'z') {
        buffer.front() = static_cast<char>(buffer.front() - 'a' + 'A');
      }
      return buffer;
    }
  }
  return std::nullopt;
}

// Writes `FieldText` into the field's label; a missing label or entry is reported instead.
inline void ShowField(const FieldInfo& field, const Generator& generator, FaultLog* faults,
                      std::string& buffer) {
  TextLabel* label = generator.*field.shownIn;
  if (label == nullptr) {
    Report(faults, "Generator." + std::string(field.label) + " has no text label");
  } else if (const auto text = FieldText(field, generator, buffer)) {
    label->SetText(*text);
  } else {
    Report(faults, result_text::ListsOf(field) + " has no " +
                       (field.shape == Shape::Name ? "syllable" : "entry") + " to show in " +
                       std::string(field.label));
  }
}

}  // namespace muse
