#include "image/TintedNode.h"

#include <utility>

#include "image/NinePatch.h"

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
  const std::array<Patch, 9> patches = NinePatches(rect, texture_->textureSize(), border);
  for (std::size_t i = 0; i < patches.size(); ++i) {
    patches_[i]->setRect(patches[i].to);
    patches_[i]->setSourceRect(patches[i].from);
  }
}

}  // namespace muse::app
