#include "image/ShadedTintNode.h"

#include <array>
#include <utility>

#include "image/NinePatch.h"

namespace muse::app {
namespace {

constexpr int kPatches = 9;

}  // namespace

// Every patch a quad of its own, so that a patch with no room collapses alone.
ShadedTintNode::ShadedTintNode()
    : geometry_(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4 * kPatches, 6 * kPatches) {
  geometry_.setDrawingMode(QSGGeometry::DrawTriangles);
  quint16* indices = geometry_.indexDataAsUShort();
  for (quint16 patch = 0; patch < kPatches; ++patch) {
    const quint16 first = 4 * patch;
    for (const quint16 corner : {0, 1, 2, 2, 1, 3}) *indices++ = first + corner;
  }
  setGeometry(&geometry_);
  setMaterial(&material_);
}

void ShadedTintNode::setTexture(std::shared_ptr<QSGTexture> texture) {
  texture->setFiltering(QSGTexture::Linear);
  material_.setTexture(texture.get());
  texture_ = std::move(texture);
  BlendWhereNeeded();
  border_ = -1;
  markDirty(DirtyMaterial);
}

void ShadedTintNode::setTint(const QColor& tint) {
  if (tint == material_.tint()) return;
  material_.setTint(tint);
  BlendWhereNeeded();
  markDirty(DirtyMaterial);
}

// An opaque picture in an opaque tint covers what lies under it, as an opaque rectangle
// does, and needs no blending.
void ShadedTintNode::BlendWhereNeeded() {
  material_.setFlag(QSGMaterial::Blending, texture_ == nullptr || texture_->hasAlphaChannel() ||
                                               material_.tint().alpha() < 255);
}

void ShadedTintNode::layout(const QRectF& rect, qreal border) {
  if (rect == rect_ && border == border_) return;
  rect_ = rect;
  border_ = border;
  const QSizeF size = texture_->textureSize();
  // Where the picture lies in the texture, which may hold others.
  const QRectF within = texture_->normalizedTextureSubRect();
  const auto texel = [&](qreal x, qreal y) {
    return QPointF(within.left() + x / size.width() * within.width(),
                   within.top() + y / size.height() * within.height());
  };
  QSGGeometry::TexturedPoint2D* vertex = geometry_.vertexDataAsTexturedPoint2D();
  for (const Patch& patch : NinePatches(rect, size, border)) {
    const std::array<std::pair<QPointF, QPointF>, 4> corners{{
        {patch.to.topLeft(), texel(patch.from.left(), patch.from.top())},
        {patch.to.topRight(), texel(patch.from.right(), patch.from.top())},
        {patch.to.bottomLeft(), texel(patch.from.left(), patch.from.bottom())},
        {patch.to.bottomRight(), texel(patch.from.right(), patch.from.bottom())},
    }};
    for (const auto& [at, from] : corners) {
      (vertex++)->set(static_cast<float>(at.x()), static_cast<float>(at.y()),
                      static_cast<float>(from.x()), static_cast<float>(from.y()));
    }
  }
  markDirty(DirtyGeometry);
}

}  // namespace muse::app
