#pragma once

#include <QColor>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSGTexture>
#include <memory>

#include "image/TintMaterial.h"

namespace muse::app {

// One texture drawn whole, or as a nine-patch whose corners keep their size, by a GPU
// renderer, which multiplies it by the tint as it draws: the texture is the picture itself,
// and a new tint changes the material alone.
class ShadedTintNode : public QSGGeometryNode {
 public:
  ShadedTintNode();

  void setTexture(std::shared_ptr<QSGTexture> texture);
  void setTint(const QColor& tint);
  // `border` in texture pixels, drawn as as many logical pixels; 0 stretches the whole
  // texture over `rect`.
  void layout(const QRectF& rect, qreal border);

 private:
  void BlendWhereNeeded();

  // First, so that it goes last: the material refers to it.
  std::shared_ptr<QSGTexture> texture_;
  QSGGeometry geometry_;
  TintMaterial material_;
  QRectF rect_;
  qreal border_ = -1;
};

}  // namespace muse::app
