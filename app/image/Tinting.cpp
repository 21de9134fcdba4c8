#include "image/Tinting.h"

namespace muse::app {
namespace {

constexpr int kFull = 255;

int Scale(int channel, int factor) { return (channel * factor + kFull / 2) / kFull; }

}  // namespace

QImage MultiplyByTint(const QImage& image, const QColor& tint) {
  QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // A premultiplied channel already carries the pixel's alpha, so the colour
  // factors are scaled by the tint's alpha as well.
  const int alpha = tint.alpha();
  const int red = Scale(tint.red(), alpha);
  const int green = Scale(tint.green(), alpha);
  const int blue = Scale(tint.blue(), alpha);
  for (int y = 0; y < result.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x) {
      const QRgb pixel = line[x];
      line[x] = qRgba(Scale(qRed(pixel), red), Scale(qGreen(pixel), green),
                      Scale(qBlue(pixel), blue), Scale(qAlpha(pixel), alpha));
    }
  }
  return result;
}

}  // namespace muse::app
