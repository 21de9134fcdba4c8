// Renders an SVG picture at its own size times SCALE, or stretched to WIDTHxHEIGHT,
// at build time, so that the app parses and renders no SVG while it starts:
//   muse_rasterise INPUT.svg OUTPUT.png|OUTPUT.argb SCALE|WIDTHxHEIGHT
// A .argb output holds raw pixels, for the tinted pictures that the app copies
// straight into a texture.
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

#include "image/RawPicture.h"

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s INPUT.svg OUTPUT.png|OUTPUT.argb SCALE|WIDTHxHEIGHT\n",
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
  const QString output = QString::fromLocal8Bit(argv[2]);
  const bool saved = output.endsWith(QLatin1String(".argb"))
                         ? muse::app::WriteRawPicture(image, output)
                         : image.save(output);
  return saved ? EXIT_SUCCESS : EXIT_FAILURE;
}
