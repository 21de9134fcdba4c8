#pragma once

#include <QQuickImageProvider>

namespace muse::app {

// Serves "image://muse/NAME" from the raw pictures that muse_rasterise made at build
// time: NAME@WIDTHxHEIGHT.argb when the build made one at the size asked for, else
// NAME.argb scaled to it. Icons and flags go through it so that no image plugin is
// loaded and no SVG is parsed while the screen starts.
class PictureProvider : public QQuickImageProvider {
 public:
  PictureProvider();

  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace muse::app
