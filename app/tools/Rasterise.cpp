// Renders an SVG picture at its own size times SCALE, or stretched to WIDTHxHEIGHT,
// at build time, so that the app parses and renders no SVG while it starts, and
// multiplies it by TINT when one is given, as the app would:
//   muse_rasterise INPUT.svg OUTPUT.png|OUTPUT.argb SCALE|WIDTHxHEIGHT [TINT]
// A .argb output holds raw pixels, for the tinted pictures that the app copies
// straight into a texture.
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "image/RawPicture.h"
#include "image/Tinting.h"

int main(int argc, char* argv[]) {
  const QColor tint = argc == 5 ? QColor(QString::fromLocal8Bit(argv[4])) : QColor(Qt::white);
  if ((argc != 4 && argc != 5) || !tint.isValid()) {
    std::fprintf(stderr, "usage: %s INPUT.svg OUTPUT.png|OUTPUT.argb SCALE|WIDTHxHEIGHT [TINT]\n",
                 argv[0]);
    return 2;
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  const QStringList size = QString::fromLocal8Bit(argv[3]).split(QLatin1Char('x'));
  const QSize pixels = size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt())
                                        : renderer.defaultSize() * size[0].toDouble();
  if (!renderer.isValid() || pixels.isEmpty()) return EXIT_FAILURE;
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  if (argc == 5) image = muse::app::MultiplyByTint(std::move(image), tint);
  const QString output = QString::fromLocal8Bit(argv[2]);
  const bool saved = output.endsWith(QLatin1String(".argb"))
                         ? muse::app::WriteRawPicture(image, output)
                         : image.save(output);
  return saved ? EXIT_SUCCESS : EXIT_FAILURE;
}
