#pragma once

#include <string_view>

namespace muse {

// Plays the animations of one screen object.
class AnimationController {
 public:
  virtual ~AnimationController() = default;

  // Starts the animation named `trigger` and returns at once; an unknown name does nothing.
  virtual void Fire(std::string_view trigger) = 0;
};

}  // namespace muse
