#pragma once

#include <QColor>
#include <QImage>

namespace muse::app {

// `image` with every pixel multiplied channel by channel by `tint`, alpha
// included; the result is premultiplied ARGB32. A premultiplied image handed
// over is tinted in place, with no second copy of its pixels.
QImage MultiplyByTint(QImage image, const QColor& tint);

}  // namespace muse::app
