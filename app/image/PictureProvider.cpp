/*
 * Splits a request into a name and an optional fill colour, then reads, scales and paints the
 * picture in that order. A step is skipped once the picture is null, so a name with no resource
 * comes back as a null image. Installing looks the provider up by its "muse" id first, so repeated
 * calls for one engine add it once.
 */
#include "image/PictureProvider.h"

#include <QPainter>
#include <QUrlQuery>

#include "image/RawPicture.h"

namespace muse::app {

PictureProvider::PictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage PictureProvider::requestImage(const QString& request, QSize* size,
                                     const QSize& requestedSize) {
  const qsizetype query = request.indexOf(QLatin1Char('?'));
  // With no '?' the index is -1, for which left() gives the whole string. "flag?fill=FF0000" gives
  // the name "flag" and the fill "FF0000".
  const QString id = request.left(query);
  const QString fill =
      query < 0 ? QString()
                : QUrlQuery(request.mid(query + 1)).queryItemValue(QStringLiteral("fill"));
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
  if (!picture.isNull() && !fill.isEmpty()) {
    QPainter painter(&picture);
    // SourceIn takes the fill's colour but keeps the picture's own alpha, so smooth edges stay
    // smooth.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(picture.rect(), QColor(QLatin1Char('#') + fill));
  }
  if (size != nullptr) *size = picture.size();
  return picture;
}

void InstallPictureProvider(QQmlEngine& engine) {
  if (engine.imageProvider(QStringLiteral("muse")) == nullptr)
    engine.addImageProvider(QStringLiteral("muse"), new PictureProvider);
}

}  // namespace muse::app
