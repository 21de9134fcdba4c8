#pragma once

#include <random>

#include "screen/RandomSource.h"

namespace muse::web {

// A Mersenne Twister seeded once from the browser's cryptographic source, so that every visit
// draws anew.
class PageRandom : public RandomSource {
 public:
  PageRandom();

  std::int32_t Range(std::int32_t min, std::int32_t max) override;

 private:
  std::mt19937 engine_;
};

}  // namespace muse::web
