#pragma once

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGNode>
#include <QSGTexture>
#include <array>
#include <memory>

namespace muse::app {

// One texture drawn whole, or as a nine-patch whose corners keep their size, by the
// software renderer, which draws no shader: the texture comes multiplied by the tint.
// The nine image nodes share the texture, which this node holds: none of them
// owns it, so it is released here, on the render thread, only once no patch
// refers to it any more.
class TintedNode : public QSGNode {
 public:
  explicit TintedNode(QQuickWindow* window);
  ~TintedNode() override;
  TintedNode(const TintedNode&) = delete;
  TintedNode& operator=(const TintedNode&) = delete;

  // Swaps in `texture`; the old one lives until every patch has the new.
  void setTexture(std::shared_ptr<QSGTexture> texture);
  // `border` in texture pixels, drawn as as many logical pixels; 0 stretches the
  // whole texture over `rect`.
  void layout(const QRectF& rect, qreal border);

 private:
  QQuickWindow* window_;
  std::shared_ptr<QSGTexture> texture_;
  std::array<QSGImageNode*, 9> patches_{};
};

}  // namespace muse::app
