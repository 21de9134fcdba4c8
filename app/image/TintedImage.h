#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QQuickItem>
#include <QStringList>
#include <QUrl>

namespace muse::app {

// A picture, raw pixels from muse_rasterise, drawn multiplied by its tint, alpha included.
//
// A GPU renderer multiplies as it draws, with a material of its own, so that a new tint
// uploads nothing. The software renderer, which the offscreen platform of the tests and
// the screenshot tool uses, draws no shader: there the picture is multiplied once on the
// CPU whenever the tint or the source changes, straight into a texture.
class ShadedTintNode;
class TintedNode;

class TintedImage : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
  Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY tintChanged)
  // The screen's tags, such as "themed" or "glow", by which the core finds the image.
  Q_PROPERTY(QStringList tags READ tags WRITE setTags NOTIFY tagsChanged)
  // Nine-patch border in source pixels: corners keep their shape, edges and
  // centre stretch. 0 stretches the whole picture.
  Q_PROPERTY(int border READ border WRITE setBorder NOTIFY borderChanged)

 public:
  explicit TintedImage(QQuickItem* parent = nullptr);

  QUrl source() const { return source_; }
  void setSource(const QUrl& source);
  QColor tint() const { return tint_; }
  void setTint(const QColor& tint);
  QStringList tags() const { return tags_; }
  void setTags(const QStringList& tags);
  int border() const { return border_; }
  void setBorder(int border);

 signals:
  void sourceChanged();
  void tintChanged();
  void tagsChanged();
  void borderChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  QString SourcePath() const;
  QSGNode* UpdateShadedNode(ShadedTintNode* node);
  QSGNode* UpdateMultipliedNode(TintedNode* node);

  QUrl source_;
  QColor tint_ = Qt::white;
  QStringList tags_;
  int border_ = 0;
  bool pictureStale_ = true;
  bool tintStale_ = true;
};

}  // namespace muse::app
