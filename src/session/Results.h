#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "content/NPCGenerator.h"
#include "generation/Field.h"

namespace muse {

// How many indices `card`'s fields hold together.
constexpr std::size_t IndexCount(Card card) {
  std::size_t count = 0;
  for (const FieldInfo& field : kFieldTable) {
    if (field.card == card) count += field.indices.size();
  }
  return count;
}

// The most indices one card's fields hold: the character's.
inline constexpr std::size_t kMostCardIndices = [] {
  std::size_t most = 0;
  for (Card card : kCards) most = IndexCount(card) > most ? IndexCount(card) : most;
  return most;
}();

// One card's result as the indices drawn, its fields' in the order of the field table; the
// places a smaller card does not use stay 0.
using Result = std::array<std::int32_t, kMostCardIndices>;

// A result with the card it belongs to: what is kept, and what a link carries.
struct CardResult {
  Card card = Card::Character;
  Result indices{};

  friend bool operator==(const CardResult&, const CardResult&) = default;
};

// Hands each index of `card`'s fields, with its place in the card's result, to `visit`.
template <class Visit>
void ForEachIndex(Card card, Visit visit) {
  std::size_t place = 0;
  for (const FieldInfo& field : kFieldTable) {
    if (field.card != card) continue;
    for (const SelectionIndex& index : field.indices) visit(index, place++);
  }
}

inline Result Take(const Generator& generator, Card card) {
  Result result{};
  ForEachIndex(card, [&](const SelectionIndex& index, std::size_t place) {
    result[place] = generator.*index.member;
  });
  return result;
}

inline void Put(Generator& generator, Card card, const Result& result) {
  ForEachIndex(card, [&](const SelectionIndex& index, std::size_t place) {
    generator.*index.member = result[place];
  });
}

// Whether every index of `result` could have been drawn from `store`'s lists as they are, and
// the places its card does not use are 0: whether it can be shown.
inline bool Fits(const NPCGenerator& store, const CardResult& result) {
  bool fits = true;
  ForEachIndex(result.card, [&](const SelectionIndex& index, std::size_t place) {
    const std::int32_t at = result.indices[place];
    fits = fits && at >= index.min && static_cast<std::size_t>(at) < index.list->size(store);
  });
  for (std::size_t place = IndexCount(result.card); place < result.indices.size(); ++place) {
    fits = fits && result.indices[place] == 0;
  }
  return fits;
}

}  // namespace muse
