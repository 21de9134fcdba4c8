#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "Require.h"
#include "SeededRandom.h"
#include "screen/RandomSource.h"

namespace muse::fuzz {

// A seeded uniform source that, when asked to, gives every `oddEvery`-th draw a number outside
// the range asked for, as a faulty platform source might. It takes none of the fuzzer's bytes,
// so that the taps those bytes spell stay the same whatever is drawn.
class FuzzedRandom : public RandomSource {
 public:
  FuzzedRandom(std::uint32_t seed, std::uint8_t oddEvery) : seeded_(seed), oddEvery_(oddEvery) {}

  std::int32_t Range(std::int32_t min, std::int32_t max) override {
    Require(min < max, "the core asks for a non-empty range");
    ++draws_;
    if (oddEvery_ == 0 || draws_ % oddEvery_ != 0) return seeded_.Range(min, max);
    constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();
    const std::array<std::int32_t, 6> odd{max, min - 1, kLowest, kHighest, max + 1000, -1000};
    return odd[(draws_ / oddEvery_) % odd.size()];
  }

 private:
  testing::SeededRandom seeded_;
  std::uint8_t oddEvery_;
  std::uint64_t draws_ = 0;
};

}  // namespace muse::fuzz
