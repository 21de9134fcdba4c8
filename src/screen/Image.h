#pragma once

namespace muse {

// Four channels, each a fraction of full intensity in [0, 1].
struct Tint {
  float red = 1.0F;
  float green = 1.0F;
  float blue = 1.0F;
  float alpha = 1.0F;

  friend bool operator==(const Tint&, const Tint&) = default;
};

// A picture of the screen that is drawn multiplied by its tint.
class Image {
 public:
  virtual ~Image() = default;

  // Multiplies every pixel, alpha included, by `tint` from now on.
  virtual void SetTint(Tint tint) = 0;
};

}  // namespace muse
