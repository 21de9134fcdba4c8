#pragma once

#include <QImage>
#include <QString>

namespace muse::app {

// A picture stored as the texture takes it, so that the app copies it where it
// would otherwise decode it: width and height as two native 32-bit words, then
// the premultiplied ARGB32 rows.
QImage ReadRawPicture(const QString& path);
bool WriteRawPicture(const QImage& image, const QString& path);

// `picture` at `size`, smoothed, as the picture provider serves a picture at a size it
// was not made for.
QImage ScaledPicture(const QImage& picture, const QSize& size);

}  // namespace muse::app
