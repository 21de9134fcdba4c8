#include "image/TintedImage.h"

#include <QtQml/qqmlcontext.h>
#include <QtQml/qqmlengine.h>

#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>
#include <cmath>

#include "image/Tinting.h"

namespace muse::app {

TintedImage::TintedImage(QQuickItem* parent) : QQuickPaintedItem(parent) {
  connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
  connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

void TintedImage::setSource(const QUrl& source) {
  if (source == source_) return;
  source_ = source;
  Invalidate();
  emit sourceChanged();
}

void TintedImage::setTint(const QColor& tint) {
  if (tint == tint_) return;
  tint_ = tint;
  Invalidate();
  emit tintChanged();
}

void TintedImage::setTags(const QStringList& tags) {
  if (tags == tags_) return;
  tags_ = tags;
  emit tagsChanged();
}

void TintedImage::setBorder(int border) {
  if (border == border_) return;
  border_ = border;
  Invalidate();
  emit borderChanged();
}

void TintedImage::Invalidate() {
  tintedFor_ = {};
  update();
}

QString TintedImage::SourcePath() const {
  const QQmlContext* context = qmlContext(this);
  const QUrl url = context != nullptr ? context->resolvedUrl(source_) : source_;
  return url.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + url.path() : url.toLocalFile();
}

// A nine-patch is drawn from the picture at its own size, anything else at the item's size.
QSize TintedImage::PixelSize(qreal ratio) const {
  if (border_ > 0) return QImageReader(SourcePath()).size() * ratio;
  return {static_cast<int>(std::ceil(width() * ratio)),
          static_cast<int>(std::ceil(height() * ratio))};
}

void TintedImage::paint(QPainter* painter) {
  if (width() <= 0 || height() <= 0) return;
  const qreal ratio = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1.0;
  const QSize pixels = PixelSize(ratio);
  if (tintedFor_ != pixels) {
    QImageReader reader(SourcePath());
    reader.setScaledSize(pixels);
    tinted_ = MultiplyByTint(reader.read(), tint_);
    tinted_.setDevicePixelRatio(ratio);
    tintedFor_ = pixels;
  }
  if (tinted_.isNull()) return;
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  if (border_ > 0) {
    PaintNinePatch(painter);
  } else {
    painter->drawImage(QRectF(0, 0, width(), height()), tinted_);
  }
}

void TintedImage::PaintNinePatch(QPainter* painter) const {
  const qreal ratio = tinted_.devicePixelRatio();
  const qreal b = border_;
  const qreal sw = tinted_.width() / ratio;
  const qreal sh = tinted_.height() / ratio;
  const qreal w = width();
  const qreal h = height();
  const qreal xs[] = {0, b, sw - b, sw};
  const qreal ys[] = {0, b, sh - b, sh};
  const qreal xt[] = {0, b, w - b, w};
  const qreal yt[] = {0, b, h - b, h};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const QRectF from(xs[column] * ratio, ys[row] * ratio, (xs[column + 1] - xs[column]) * ratio,
                        (ys[row + 1] - ys[row]) * ratio);
      const QRectF to(xt[column], yt[row], xt[column + 1] - xt[column], yt[row + 1] - yt[row]);
      if (to.width() > 0 && to.height() > 0) painter->drawImage(to, tinted_, from);
    }
  }
}

}  // namespace muse::app
