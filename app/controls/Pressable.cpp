#include "controls/Pressable.h"

#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>

#include <QAccessible>
#include <QGuiApplication>
#include <QLineF>
#include <QStyleHints>

namespace muse::app {
namespace {

// An item as Qt Quick tells screen readers of it, told true: a control drawn greyed is
// disabled, only what Tab reaches is focusable, and each action is listed once. A control's
// first action presses it, whatever its role, and one that turns on and off toggles too; each
// does nothing while it is disabled or hidden.
class ScreenItemAccessible : public QAccessibleQuickItem {
 public:
  using QAccessibleQuickItem::QAccessibleQuickItem;

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleQuickItem::state();
    state.disabled = !item()->isEnabled();
    state.focusable = item()->activeFocusOnTab() && Acts();
    return state;
  }

  QStringList actionNames() const override {
    QStringList actions;
    if (Control() != nullptr) {
      if (!Acts()) return actions;
      actions << QAccessibleActionInterface::pressAction();
      if (role() == QAccessible::RadioButton || role() == QAccessible::CheckBox ||
          state().checkable) {
        actions << QAccessibleActionInterface::toggleAction();
      }
    }
    for (const QString& action : QAccessibleQuickItem::actionNames()) {
      if (!actions.contains(action)) actions << action;
    }
    return actions;
  }

  void doAction(const QString& action) override {
    Pressable* control = Control();
    if (control == nullptr) {
      QAccessibleQuickItem::doAction(action);
    } else if (action == QAccessibleActionInterface::setFocusAction()) {
      if (Acts()) control->forceActiveFocus(Qt::OtherFocusReason);
    } else if (actionNames().contains(action)) {
      emit control->clicked();
    }
  }

 private:
  Pressable* Control() const { return qobject_cast<Pressable*>(item()); }
  bool Acts() const { return item()->isEnabled() && item()->isVisible(); }
};

// Takes over from Qt Quick's own factory, which it is installed after, for the same items.
QAccessibleInterface* ScreenItemAccessibleFor(const QString&, QObject* object) {
  auto* item = qobject_cast<QQuickItem*>(object);
  if (item == nullptr || !QQuickItemPrivate::get(item)->isAccessible) return nullptr;
  return new ScreenItemAccessible(item);
}

}  // namespace

Pressable::Pressable(QQuickItem* parent) : QQuickItem(parent) {
  // Once the window, and with it Qt Quick's factory, exists.
  static const bool told = (QAccessible::installFactory(&ScreenItemAccessibleFor), true);
  Q_UNUSED(told);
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
  dragged_ = false;
  SetPressed(true, event->position());
  event->accept();
}

// Held only while the finger stays over the control, as a button is; once it has gone
// further than the platform's drag distance from where it came down, it drags, and the
// press is over until it lifts.
void Pressable::mouseMoveEvent(QMouseEvent* event) {
  const qreal travelled = QLineF(pressPoint_, event->position()).length();
  dragged_ = dragged_ || travelled > QGuiApplication::styleHints()->startDragDistance();
  SetPressed(!dragged_ && contains(event->position()), pressPoint_);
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
  // Qt Quick tells screen readers of no change of enabled.
  if (change == ItemEnabledHasChanged && QAccessible::isActive()) {
    QAccessible::State changed;
    changed.disabled = true;
    changed.focusable = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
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
