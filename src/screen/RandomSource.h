#pragma once

#include <cstdint>

namespace muse {

// Where every draw of the app comes from.
class RandomSource {
 public:
  virtual ~RandomSource() = default;

  // A uniform integer in [min, max); callers only ask with min < max.
  virtual std::int32_t Range(std::int32_t min, std::int32_t max) = 0;
};

}  // namespace muse
