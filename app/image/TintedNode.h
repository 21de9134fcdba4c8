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
// The nine image nodes share the texture, which this node owns.
class TintedNode : public QSGNode {
 public:
  explicit TintedNode(QQuickWindow* window);

  void setImage(const QImage& image);
  // Frees the texture before the next picture is read, so that the two are never
  // held at once and the next one takes the freed block; the node must get an
  // image again before it is drawn.
  void releaseImage() { texture_.reset(); }
  // `border` in texture pixels, drawn as as many logical pixels; 0 stretches the
  // whole texture over `rect`.
  void layout(const QRectF& rect, qreal border);

 private:
  QQuickWindow* window_;
  std::unique_ptr<QSGTexture> texture_;
  std::array<QSGImageNode*, 9> patches_{};
};

}  // namespace muse::app
