/*
 * Draws new indices for one field into a local buffer and copies them to the generator only if all
 * succeed, so a failure leaves the old selection whole.
 */
#include "generation/Draw.h"

#include <array>

#include "generation/Field.h"

namespace muse {
namespace {

constexpr std::size_t kMostFieldIndices = 4;
// Stops the build if a field outgrows the fixed buffer.
static_assert([] {
  for (const FieldInfo& field : kFieldTable) {
    if (field.indices.size() > kMostFieldIndices) return false;
  }
  return true;
}());

}  // namespace

bool DrawField(const FieldInfo& field, Generator& generator, FaultLog* faults) {
  const NPCGenerator& store = *generator.NPCGenerator;
  std::array<std::int32_t, kMostFieldIndices> drawn{};
  bool drew = true;
  for (std::size_t i = 0; i < field.indices.size(); ++i) {
    if (!drew && field.shape == Shape::Name) return false;
    const SelectionIndex& index = field.indices[i];
    const auto size = static_cast<std::int32_t>(index.list->size(store));
    // DrawIndex stands left of && so that it still runs after an earlier failure.
    drew = DrawIndex(generator.random, faults, drawn[i], index.min, size, index.list->name) && drew;
  }
  if (!drew) return false;
  for (std::size_t i = 0; i < field.indices.size(); ++i) {
    generator.*field.indices[i].member = drawn[i];
  }
  return true;
}

}  // namespace muse
