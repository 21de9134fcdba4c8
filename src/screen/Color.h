#pragma once

#include <cstdint>

#include "screen/Image.h"

namespace muse {

// 8 bits per channel, as the screen states its colours.
struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 255;
};

// Each channel as a fraction of 255: 0 gives 0.0, 255 gives 1.0.
constexpr Tint ToTint(Color color) {
  constexpr float kFull = 255.0F;
  return {color.red / kFull, color.green / kFull, color.blue / kFull, color.alpha / kFull};
}

}  // namespace muse
