#include "controls/Pressable.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace muse::app {

Pressable::Pressable(QQuickItem* parent) : QQuickItem(parent) {
  setActiveFocusOnTab(true);
  setAcceptedMouseButtons(Qt::LeftButton);
  setAcceptHoverEvents(QGuiApplication::styleHints()->useHoverEffects());
}

void Pressable::setHoverEnabled(bool enabled) {
  if (enabled == acceptHoverEvents()) return;
  setAcceptHoverEvents(enabled);
  if (!enabled) SetHovered(false);
  emit hoverEnabledChanged();
}

void Pressable::mousePressEvent(QMouseEvent* event) {
  if (isEnabled()) forceActiveFocus(Qt::MouseFocusReason);
  SetPressed(true, event->position());
  event->accept();
}

// Held only while the finger stays over the control, as a button is.
void Pressable::mouseMoveEvent(QMouseEvent* event) {
  SetPressed(contains(event->position()), pressPoint_);
  event->accept();
}

void Pressable::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_;
  SetPressed(false, pressPoint_);
  event->accept();
  if (click) emit clicked();
}

// A flick of the panel takes the press away: no click.
void Pressable::mouseUngrabEvent() { SetPressed(false, pressPoint_); }

void Pressable::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Space) {
    event->ignore();
    return;
  }
  if (!event->isAutoRepeat()) SetPressed(true, boundingRect().center());
  event->accept();
}

void Pressable::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Space) {
    event->ignore();
    return;
  }
  event->accept();
  if (event->isAutoRepeat() || !pressed_) return;
  SetPressed(false, pressPoint_);
  emit clicked();
}

void Pressable::hoverEnterEvent(QHoverEvent* event) {
  SetHovered(isEnabled());
  event->accept();
}

void Pressable::hoverLeaveEvent(QHoverEvent* event) {
  SetHovered(false);
  event->accept();
}

void Pressable::focusInEvent(QFocusEvent* event) {
  QQuickItem::focusInEvent(event);
  const Qt::FocusReason reason = event->reason();
  SetVisualFocus(reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                 reason == Qt::ShortcutFocusReason);
}

void Pressable::focusOutEvent(QFocusEvent* event) {
  QQuickItem::focusOutEvent(event);
  SetVisualFocus(false);
  SetPressed(false, pressPoint_);
}

// A control that is disabled or hidden while held or hovered lets go.
void Pressable::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if ((change == ItemEnabledHasChanged || change == ItemVisibleHasChanged) && !data.boolValue) {
    SetPressed(false, pressPoint_);
    SetHovered(false);
  }
}

void Pressable::SetPressed(bool pressed, QPointF at) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  pressPoint_ = at;
  emit pressedChanged();
}

void Pressable::SetHovered(bool hovered) {
  if (hovered == hovered_) return;
  hovered_ = hovered;
  emit hoveredChanged();
}

void Pressable::SetVisualFocus(bool visualFocus) {
  if (visualFocus == visualFocus_) return;
  visualFocus_ = visualFocus;
  emit visualFocusChanged();
}

}  // namespace muse::app
