#pragma once

#include <cstdint>
#include <random>

#include "screen/RandomSource.h"

namespace muse::testing {

// A uniform source that replays the same draws for the same seed.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}

  std::int32_t Range(std::int32_t min, std::int32_t max) override {
    return std::uniform_int_distribution<std::int32_t>(min, max - 1)(engine_);
  }

 private:
  std::mt19937 engine_;
};

}  // namespace muse::testing
