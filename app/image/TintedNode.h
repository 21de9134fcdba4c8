#pragma once

#include <QImage>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGNode>
#include <QSGTexture>
#include <array>
#include <memory>

namespace muse::app {

// One texture drawn whole, or as a nine-patch whose corners keep their size.
// The nine image nodes share the texture, which this node owns: none of them
// owns it, so it is deleted here, on the render thread, only once no patch
// refers to it any more.
class TintedNode : public QSGNode {
 public:
  explicit TintedNode(QQuickWindow* window);
  ~TintedNode() override;
  TintedNode(const TintedNode&) = delete;
  TintedNode& operator=(const TintedNode&) = delete;

  // Swaps in a texture of `image`; the old one lives until every patch has the new.
  void setImage(const QImage& image);
  // `border` in texture pixels, drawn as as many logical pixels; 0 stretches the
  // whole texture over `rect`.
  void layout(const QRectF& rect, qreal border);

 private:
  QQuickWindow* window_;
  std::unique_ptr<QSGTexture> texture_;
  std::array<QSGImageNode*, 9> patches_{};
};

}  // namespace muse::app
