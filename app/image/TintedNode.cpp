#include "image/TintedNode.h"

#include <utility>

namespace muse::app {

TintedNode::TintedNode(QQuickWindow* window) : window_(window) {
  for (QSGImageNode*& patch : patches_) {
    patch = window_->createImageNode();
    patch->setFiltering(QSGTexture::Linear);
    appendChildNode(patch);
  }
}

// The patches go first: while one still holds the texture, the renderer may
// compare its material with another's and read it.
TintedNode::~TintedNode() {
  removeAllChildNodes();
  for (QSGImageNode* patch : patches_) delete patch;
}

// Setting a texture marks the patch dirty, and the renderer compares its
// material with the other patches' of its batch, so the old texture must still
// be alive while the patches move one by one to the new one.
void TintedNode::setTexture(std::shared_ptr<QSGTexture> texture) {
  for (QSGImageNode* patch : patches_) patch->setTexture(texture.get());
  texture_ = std::move(texture);
}

void TintedNode::layout(const QRectF& rect, qreal border) {
  const QSizeF source = texture_->textureSize();
  if (border <= 0) {
    patches_[0]->setRect(rect);
    patches_[0]->setSourceRect(QRectF(QPointF(), source));
    for (std::size_t i = 1; i < patches_.size(); ++i) patches_[i]->setRect(QRectF());
    return;
  }
  const qreal xs[] = {0, border, source.width() - border, source.width()};
  const qreal ys[] = {0, border, source.height() - border, source.height()};
  const qreal xt[] = {rect.left(), rect.left() + border, rect.right() - border, rect.right()};
  const qreal yt[] = {rect.top(), rect.top() + border, rect.bottom() - border, rect.bottom()};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      QSGImageNode* patch = patches_[static_cast<std::size_t>(row * 3 + column)];
      const QRectF to(xt[column], yt[row], xt[column + 1] - xt[column], yt[row + 1] - yt[row]);
      patch->setRect(to.width() > 0 && to.height() > 0 ? to : QRectF());
      patch->setSourceRect(
          QRectF(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]));
    }
  }
}

}  // namespace muse::app
