#include "image/Tinting.h"

#include <QStringView>
#include <array>
#include <cstdint>
#include <utility>

#include "image/RawPicture.h"

namespace muse::app {
namespace {

constexpr int kFull = 255;

int Scale(int channel, int factor) { return (channel * factor + kFull / 2) / kFull; }

// Every channel value times one factor: a theme tap re-tints the whole
// background, and a look-up costs a fraction of the multiplication and rounding.
using Table = std::array<std::uint32_t, kFull + 1>;

Table TableFor(int factor, int shift) {
  Table table{};
  for (int channel = 0; channel <= kFull; ++channel) {
    table[static_cast<std::size_t>(channel)] = static_cast<std::uint32_t>(Scale(channel, factor))
                                               << shift;
  }
  return table;
}

}  // namespace

QImage MultiplyByTint(QImage image, const QColor& tint) {
  QImage result = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // A premultiplied channel already carries the pixel's alpha, so the colour
  // factors are scaled by the tint's alpha as well.
  const int alpha = tint.alpha();
  const Table alphas = TableFor(alpha, 24);
  const Table reds = TableFor(Scale(tint.red(), alpha), 16);
  const Table greens = TableFor(Scale(tint.green(), alpha), 8);
  const Table blues = TableFor(Scale(tint.blue(), alpha), 0);
  const int width = result.width();
  for (int y = 0; y < result.height(); ++y) {
    auto* line = reinterpret_cast<std::uint32_t*>(result.scanLine(y));
    for (std::uint32_t* pixel = line; pixel != line + width; ++pixel) {
      *pixel = alphas[*pixel >> 24] | reds[(*pixel >> 16) & kFull] | greens[(*pixel >> 8) & kFull] |
               blues[*pixel & kFull];
    }
  }
  return result;
}

QString PretintedPath(const QString& path, const QColor& tint) {
  const qsizetype stem = path.endsWith(QLatin1String(".argb")) ? path.size() - 5 : path.size();
  return path.left(stem) + QLatin1Char('-') + tint.name(QColor::HexArgb).mid(1) +
         QLatin1String(".argb");
}

QImage ReadTintedPicture(const QString& path, const QColor& tint) {
  if (tint == Qt::white) return ReadRawPicture(path);
  QImage picture = ReadRawPicture(PretintedPath(path, tint));
  if (!picture.isNull()) return picture;
  picture = ReadRawPicture(path);
  return picture.isNull() ? picture : MultiplyByTint(std::move(picture), tint);
}

}  // namespace muse::app
