#pragma once

#include <QColor>
#include <QSGMaterial>
#include <QSGTexture>

namespace muse::app {

// A premultiplied texture multiplied by a colour on the GPU, alpha included, as
// MultiplyByTint does on the CPU: a new tint is a new uniform, and uploads no pixels.
class TintMaterial : public QSGMaterial {
 public:
  TintMaterial();

  QSGMaterialType* type() const override;
  QSGMaterialShader* createShader(QSGRendererInterface::RenderMode mode) const override;
  int compare(const QSGMaterial* other) const override;

  // Held by the node that draws it.
  QSGTexture* texture() const { return texture_; }
  void setTexture(QSGTexture* texture) { texture_ = texture; }
  const QColor& tint() const { return tint_; }
  void setTint(const QColor& tint) { tint_ = tint; }

 private:
  QSGTexture* texture_ = nullptr;
  QColor tint_ = Qt::white;
};

}  // namespace muse::app
