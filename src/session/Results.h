#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "generation/Field.h"

namespace muse {

// The most indices one card's fields hold: the character's.
inline constexpr std::size_t kMostCardIndices = [] {
  std::size_t most = 0;
  for (Card card : {Card::Character, Card::Item, Card::Place}) {
    std::size_t count = 0;
    for (const FieldInfo& field : kFieldTable) {
      if (field.card == card) count += field.indices.size();
    }
    most = count > most ? count : most;
  }
  return most;
}();

// One card's result as the indices drawn, its fields' in the order of the field table; the
// places a smaller card does not use stay 0.
using Result = std::array<std::int32_t, kMostCardIndices>;

// Hands each index of `card`'s fields, with its place in the card's result, to `visit`.
template <class Visit>
void ForEachIndex(Card card, Visit visit) {
  std::size_t place = 0;
  for (const FieldInfo& field : kFieldTable) {
    if (field.card != card) continue;
    for (const SelectionIndex& index : field.indices) visit(index.member, place++);
  }
}

inline Result Take(const Generator& generator, Card card) {
  Result result{};
  ForEachIndex(card, [&](std::int32_t Generator::*index, std::size_t place) {
    result[place] = generator.*index;
  });
  return result;
}

inline void Put(Generator& generator, Card card, const Result& result) {
  ForEachIndex(card, [&](std::int32_t Generator::*index, std::size_t place) {
    generator.*index = result[place];
  });
}

}  // namespace muse
