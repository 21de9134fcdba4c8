#pragma once

#include <QColor>
#include <QImage>

namespace muse::app {

// `image` with every pixel multiplied channel by channel by `tint`, alpha
// included; the result is premultiplied ARGB32. A premultiplied image handed
// over is tinted in place, with no second copy of its pixels.
QImage MultiplyByTint(QImage image, const QColor& tint);

// Where the build keeps the raw picture at `path` already multiplied by `tint`: beside it,
// named NAME-AARRGGBB.argb. Made for the tints the screen starts with.
QString PretintedPath(const QString& path, const QColor& tint);

// The raw picture at `path` multiplied by `tint`, read as the build made it when it did,
// multiplied here otherwise, and as it is for white; null when the picture cannot be read.
QImage ReadTintedPicture(const QString& path, const QColor& tint);

}  // namespace muse::app
