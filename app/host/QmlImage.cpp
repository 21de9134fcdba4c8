/*
 * Passes a tint on as a QColor while the image exists.
 */
#include "host/QmlImage.h"

namespace muse::app {

void QmlImage::SetTint(Tint tint) {
  if (image_) image_->setTint(QColor::fromRgbF(tint.red, tint.green, tint.blue, tint.alpha));
}

}  // namespace muse::app
