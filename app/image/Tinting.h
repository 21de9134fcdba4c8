#pragma once

#include <QColor>
#include <QImage>

namespace muse::app {

// `image` with every pixel multiplied channel by channel by `tint`, alpha
// included; the result is premultiplied ARGB32.
QImage MultiplyByTint(const QImage& image, const QColor& tint);

}  // namespace muse::app
