/*
 * Carries property changes from the item to its scene graph node. A setter stores the value, marks
 * what became stale and asks for an update; updatePaintNode later runs on the render thread while
 * the GUI thread is blocked, which is why the fields need no lock. It picks the node for the
 * renderer in use, renews the texture if stale, and lays the node out last, since layout reads the
 * texture's size.
 */
#include "image/TintedImage.h"

#include <QtQml/qqmlcontext.h>
#include <QtQml/qqmlengine.h>

#include <QSGRendererInterface>
#include <utility>

#include "image/ShadedTintNode.h"
#include "image/TintedNode.h"
#include "image/TintedTexture.h"

namespace muse::app {

TintedImage::TintedImage(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void TintedImage::setSource(const QUrl& source) {
  if (source == source_) return;
  source_ = source;
  pictureStale_ = true;
  update();
  emit sourceChanged();
}

void TintedImage::setTint(const QColor& tint) {
  if (tint == tint_) return;
  tint_ = tint;
  tintStale_ = true;
  update();
  emit tintChanged();
}

void TintedImage::setTags(const QStringList& tags) {
  if (tags == tags_) return;
  tags_ = tags;
  // Tags change nothing that is drawn, so no update is asked for.
  emit tagsChanged();
}

void TintedImage::setBorder(int border) {
  if (border == border_) return;
  border_ = border;
  // No stale flag is needed, as every update that keeps a node lays it out with the current
  // border.
  update();
  emit borderChanged();
}

void TintedImage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  // A move alone is handled by the item's transform; only a new size changes the node's geometry.
  if (newGeometry.size() != oldGeometry.size()) update();
}

QString TintedImage::SourcePath() const {
  const QQmlContext* context = qmlContext(this);
  const QUrl url = context != nullptr ? context->resolvedUrl(source_) : source_;
  // QFile wants ":/Muse/a.argb" where the URL says "qrc:/Muse/a.argb"; other URLs are taken as
  // local files.
  return url.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + url.path() : url.toLocalFile();
}

QSGNode* TintedImage::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  if (width() <= 0 || height() <= 0) {
    delete old;
    return nullptr;
  }
  if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
    // The casts hold because a node passed in as `old` was made by the same branch in an earlier
    // update.
    return UpdateMultipliedNode(static_cast<TintedNode*>(old));
  }
  return UpdateShadedNode(static_cast<ShadedTintNode*>(old));
}

// Each picture is read at its own size and stretched by the nodes, so that neither a resize
// nor the screen's density reads it again.
QSGNode* TintedImage::UpdateShadedNode(ShadedTintNode* node) {
  if (node == nullptr) {
    node = new ShadedTintNode;
    // A new node has no texture, even if the flag was cleared for a node since deleted, and layout
    // would dereference null.
    pictureStale_ = true;
  }
  if (pictureStale_) {
    // Read in white, so the pixels stay untinted and the shader applies the tint exactly once.
    std::shared_ptr<QSGTexture> texture = TintedTexture(window(), SourcePath(), Qt::white, true);
    if (texture == nullptr) {
      // The flag stays set, so the next update tries to read the picture again.
      delete node;
      return nullptr;
    }
    node->setTexture(std::move(texture));
    pictureStale_ = false;
  }
  node->setTint(tint_);
  tintStale_ = false;
  node->layout(boundingRect(), border_);
  return node;
}

// Raw pixels cost a copy, so the picture is read again for a new tint rather than kept.
QSGNode* TintedImage::UpdateMultipliedNode(TintedNode* node) {
  if (node == nullptr) {
    node = new TintedNode(window());
    pictureStale_ = true;
  }
  if (pictureStale_ || tintStale_) {
    std::shared_ptr<QSGTexture> texture = TintedTexture(window(), SourcePath(), tint_);
    if (texture == nullptr) {
      delete node;
      return nullptr;
    }
    node->setTexture(std::move(texture));
    pictureStale_ = false;
    tintStale_ = false;
  }
  node->layout(boundingRect(), border_);
  return node;
}

}  // namespace muse::app
