#include "image/PictureProvider.h"

#include "image/RawPicture.h"

namespace muse::app {

PictureProvider::PictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  QImage picture = ReadRawPicture(QStringLiteral(":/Muse/images/%1.argb").arg(id));
  // Rasterised for the densest screens, so it is only ever scaled down.
  if (!picture.isNull() && requestedSize.isValid() && requestedSize != picture.size()) {
    picture = picture.scaled(requestedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  if (size != nullptr) *size = picture.size();
  return picture;
}

}  // namespace muse::app
