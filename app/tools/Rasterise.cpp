// Renders an SVG picture at its own size times SCALE, or stretched to WIDTHxHEIGHT,
// at build time, so that the app parses and renders no SVG while it starts; then
// multiplies it by a tint or scales it to a size the screen asks for, as the app
// would, when told to:
//   muse_rasterise INPUT.svg OUTPUT.png|OUTPUT.argb SCALE|WIDTHxHEIGHT
//                  [--tint COLOUR] [--scaled WIDTHxHEIGHT]
// A .argb output holds raw pixels, for the pictures that the app copies straight
// into a texture.
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "image/RawPicture.h"
#include "image/Tinting.h"

namespace {

// WIDTHxHEIGHT, or nothing when `text` is not one.
std::optional<QSize> SizeFrom(const QString& text) {
  const QStringList parts = text.split(QLatin1Char('x'));
  if (parts.size() != 2) return std::nullopt;
  return QSize(parts[0].toInt(), parts[1].toInt());
}

}  // namespace

int main(int argc, char* argv[]) {
  std::optional<QColor> tint;
  std::optional<QSize> scaled;
  bool understood = argc >= 4 && argc % 2 == 0;
  for (int i = 4; understood && i + 1 < argc; i += 2) {
    const QString option = QString::fromLocal8Bit(argv[i]);
    const QString value = QString::fromLocal8Bit(argv[i + 1]);
    if (option == QLatin1String("--tint") && QColor::isValidColorName(value)) {
      tint = QColor(value);
    } else if (option == QLatin1String("--scaled") && SizeFrom(value)) {
      scaled = SizeFrom(value);
    } else {
      understood = false;
    }
  }
  if (!understood) {
    std::fprintf(stderr,
                 "usage: %s INPUT.svg OUTPUT.png|OUTPUT.argb SCALE|WIDTHxHEIGHT "
                 "[--tint COLOUR] [--scaled WIDTHxHEIGHT]\n",
                 argv[0]);
    return 2;
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  const QString size = QString::fromLocal8Bit(argv[3]);
  const QSize pixels = SizeFrom(size).value_or(renderer.defaultSize() * size.toDouble());
  if (!renderer.isValid() || pixels.isEmpty()) return EXIT_FAILURE;
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  if (tint) image = muse::app::MultiplyByTint(std::move(image), *tint);
  if (scaled) image = muse::app::ScaledPicture(image, *scaled);
  const QString output = QString::fromLocal8Bit(argv[2]);
  const bool saved = output.endsWith(QLatin1String(".argb"))
                         ? muse::app::WriteRawPicture(image, output)
                         : image.save(output);
  return saved ? EXIT_SUCCESS : EXIT_FAILURE;
}
