#pragma once

#include <QPointer>

#include "image/TintedImage.h"
#include "screen/Image.h"

namespace muse::app {

// Hands the core's tint to a TintedImage.
class QmlImage : public Image {
 public:
  explicit QmlImage(TintedImage* image) : image_(image) {}

  void SetTint(Tint tint) override;

 private:
  QPointer<TintedImage> image_;
};

}  // namespace muse::app
