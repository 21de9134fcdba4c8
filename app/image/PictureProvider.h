#pragma once

#include <QQmlEngine>
#include <QQuickImageProvider>

namespace muse::app {

// Serves "image://muse/NAME" from the raw pictures that muse_rasterise made at build
// time: NAME@WIDTHxHEIGHT.argb when the build made one at the size asked for, else
// NAME.argb scaled to it; "NAME?fill=RRGGBB" paints its shape in that colour, as an
// icon is coloured. Icons and flags go through it so that no image plugin is
// loaded and no SVG is parsed while the screen starts.
class PictureProvider : public QQuickImageProvider {
 public:
  PictureProvider();

  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

// Gives `engine` the provider unless it has it. The module's plugin does so for
// the first engine of a process only, so a program that makes several engines
// calls this for each before it loads the screen.
void InstallPictureProvider(QQmlEngine& engine);

}  // namespace muse::app
