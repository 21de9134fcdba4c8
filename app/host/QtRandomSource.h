#pragma once

#include "screen/RandomSource.h"

namespace muse::app {

// Draws from Qt's global generator, which the system seeds anew on every run.
class QtRandomSource : public RandomSource {
 public:
  std::int32_t Range(std::int32_t min, std::int32_t max) override;
};

}  // namespace muse::app
