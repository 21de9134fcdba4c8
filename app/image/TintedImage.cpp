#include "image/TintedImage.h"

#include <QtQml/qqmlcontext.h>
#include <QtQml/qqmlengine.h>

#include <utility>

#include "image/TintedNode.h"
#include "image/TintedTexture.h"

namespace muse::app {

TintedImage::TintedImage(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void TintedImage::setSource(const QUrl& source) {
  if (source == source_) return;
  source_ = source;
  textureStale_ = true;
  update();
  emit sourceChanged();
}

void TintedImage::setTint(const QColor& tint) {
  if (tint == tint_) return;
  tint_ = tint;
  textureStale_ = true;
  update();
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
  update();
  emit borderChanged();
}

void TintedImage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() != oldGeometry.size()) update();
}

QString TintedImage::SourcePath() const {
  const QQmlContext* context = qmlContext(this);
  const QUrl url = context != nullptr ? context->resolvedUrl(source_) : source_;
  return url.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + url.path() : url.toLocalFile();
}

QSGNode* TintedImage::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  auto* node = static_cast<TintedNode*>(old);
  if (width() <= 0 || height() <= 0) {
    delete node;
    return nullptr;
  }
  if (node == nullptr) {
    node = new TintedNode(window());
    textureStale_ = true;
  }
  // Read at its own size and stretched by the nodes, so that neither a resize nor
  // the screen's density reads it again. Raw pixels cost a copy, so the picture
  // is read again for a new tint rather than kept.
  if (textureStale_) {
    std::shared_ptr<QSGTexture> texture = TintedTexture(window(), SourcePath(), tint_);
    if (texture == nullptr) {
      delete node;
      return nullptr;
    }
    node->setTexture(std::move(texture));
    textureStale_ = false;
  }
  node->layout(boundingRect(), border_);
  return node;
}

}  // namespace muse::app
