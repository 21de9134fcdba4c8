// Renders an SVG picture to a PNG at its own size times SCALE at build time, so that
// the app decodes a PNG where it would otherwise parse and render SVG while it starts:
//   muse_rasterise INPUT.svg OUTPUT.png SCALE
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s INPUT.svg OUTPUT.png SCALE\n", argv[0]);
    return 2;
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  const double scale = std::atof(argv[3]);
  if (!renderer.isValid() || scale <= 0) return EXIT_FAILURE;
  QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  return image.save(QString::fromLocal8Bit(argv[2])) ? EXIT_SUCCESS : EXIT_FAILURE;
}
