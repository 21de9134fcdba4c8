#include "image/PictureProvider.h"

#include "image/RawPicture.h"

namespace muse::app {

PictureProvider::PictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  QImage picture;
  if (requestedSize.isValid()) {
    picture = ReadRawPicture(QStringLiteral(":/Muse/images/%1@%2x%3.argb")
                                 .arg(id)
                                 .arg(requestedSize.width())
                                 .arg(requestedSize.height()));
  }
  if (picture.isNull()) picture = ReadRawPicture(QStringLiteral(":/Muse/images/%1.argb").arg(id));
  if (!picture.isNull() && requestedSize.isValid() && requestedSize != picture.size()) {
    picture = ScaledPicture(picture, requestedSize);
  }
  if (size != nullptr) *size = picture.size();
  return picture;
}

void InstallPictureProvider(QQmlEngine& engine) {
  if (engine.imageProvider(QStringLiteral("muse")) == nullptr)
    engine.addImageProvider(QStringLiteral("muse"), new PictureProvider);
}

}  // namespace muse::app
