#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "generation/Field.h"
#include "screen/FaultLog.h"
#include "screen/RandomSource.h"

namespace muse {

// Draws `index` uniformly from [min, max) of `list`; false, with `index` kept and the fault
// reported, when the range is empty, the source is missing or it answers outside the range.
// Inline, as every draw of a generation goes through it, as it does DrawField.
inline bool DrawIndex(RandomSource* random, FaultLog* faults, std::int32_t& index, std::int32_t min,
                      std::int32_t max, std::string_view list) {
  if (max <= min) {
    Report(faults, "cannot draw from " + std::string(list) + ": it is empty");
    return false;
  }
  if (random == nullptr) {
    Report(faults, "Generator.random is not wired: nothing can be drawn");
    return false;
  }
  const std::int32_t drawn = random->Range(min, max);
  if (drawn < min || drawn >= max) {
    Report(faults, "random source gave a number outside the range asked for");
    return false;
  }
  index = drawn;
  return true;
}

// Draws every index of `field` afresh, in its order, from the generator's store and random
// source; the generator takes them only when every draw succeeded, and false tells it did not.
// A name stops at its first failed draw; an item's type and ending are each drawn.
inline bool DrawField(const FieldInfo& field, Generator& generator, FaultLog* faults) {
  const NPCGenerator& store = *generator.NPCGenerator;
  std::array<std::int32_t, kMostFieldIndices> drawn{};
  bool drew = true;
  for (std::size_t i = 0; i < field.indices.size(); ++i) {
    if (!drew && field.shape == Shape::Name) return false;
    const SelectionIndex& index = field.indices[i];
    const auto size = static_cast<std::int32_t>(index.list->size(store));
    drew = DrawIndex(generator.random, faults, drawn[i], index.min, size, index.list->name) && drew;
  }
  if (!drew) return false;
  for (std::size_t i = 0; i < field.indices.size(); ++i) {
    generator.*field.indices[i].member = drawn[i];
  }
  return true;
}

}  // namespace muse
