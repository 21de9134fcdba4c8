#pragma once

#include <QtQml/qqmlregistration.h>

#include <QPointF>
#include <QQuickItem>

namespace muse::app {

// What every control of the screen does with a finger, a mouse and the keyboard,
// on a bare item that draws nothing: pressed while held, clicked when let go over
// it without having been dragged or when Space is let go, focused by Tab and by a
// press, hovered under a mouse.
// The controls draw themselves in QML. The control templates would do as much, but
// registering their types costs the first frame some 18 M instructions; this is the
// little of them that the screen uses.
class Pressable : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)
  Q_PROPERTY(bool hovered READ isHovered NOTIFY hoveredChanged)
  // Whether a mouse over the control makes it hovered: where the platform shows
  // hover effects, unless set.
  Q_PROPERTY(
      bool hoverEnabled READ acceptHoverEvents WRITE setHoverEnabled NOTIFY hoverEnabledChanged)
  // Focused from the keyboard, where a focus mark shows; a press focuses without one.
  Q_PROPERTY(bool visualFocus READ hasVisualFocus NOTIFY visualFocusChanged)
  // Where the press began, in the item's coordinates: its centre for a key.
  Q_PROPERTY(QPointF pressPoint READ pressPoint NOTIFY pressedChanged)

 public:
  explicit Pressable(QQuickItem* parent = nullptr);

  bool isPressed() const { return pressed_; }
  bool isHovered() const { return hovered_; }
  bool hasVisualFocus() const { return visualFocus_; }
  QPointF pressPoint() const { return pressPoint_; }
  void setHoverEnabled(bool enabled);

 signals:
  void pressedChanged();
  void hoveredChanged();
  void hoverEnabledChanged();
  void visualFocusChanged();
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void hoverEnterEvent(QHoverEvent* event) override;
  void hoverLeaveEvent(QHoverEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  void SetPressed(bool pressed, QPointF at);
  void SetHovered(bool hovered);
  void SetVisualFocus(bool visualFocus);

  bool pressed_ = false;
  bool hovered_ = false;
  bool visualFocus_ = false;
  // The finger went too far from where it came down for the press to be a click.
  bool dragged_ = false;
  QPointF pressPoint_;
};

}  // namespace muse::app
