#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "generation/Generator.h"

namespace muse {

// The generator's selection fields that hold one card's result.
template <std::size_t N>
using SelectionFields = std::array<std::int32_t Generator::*, N>;

// One card's result as the indices drawn, in the order of its selection fields.
template <std::size_t N>
using Result = std::array<std::int32_t, N>;

inline constexpr SelectionFields<8> kCharacterSelection{
    &Generator::rand_name1,  &Generator::rand_name2,        &Generator::rand_name3,
    &Generator::rand_syllab, &Generator::rand_align,        &Generator::rand_goal,
    &Generator::rand_how,    &Generator::rand_particularity};
inline constexpr SelectionFields<2> kItemSelection{&Generator::rand_magicalType,
                                                   &Generator::rand_magicalEnd};
inline constexpr SelectionFields<1> kPlaceSelection{&Generator::rand_place1};

template <std::size_t N>
Result<N> Take(const Generator& generator, const SelectionFields<N>& fields) {
  Result<N> result{};
  for (std::size_t i = 0; i < N; ++i) result[i] = generator.*fields[i];
  return result;
}

template <std::size_t N>
void Put(Generator& generator, const SelectionFields<N>& fields, const Result<N>& result) {
  for (std::size_t i = 0; i < N; ++i) generator.*fields[i] = result[i];
}

}  // namespace muse
