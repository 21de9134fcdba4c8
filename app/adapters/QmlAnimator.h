#pragma once

#include <QMetaMethod>
#include <QPointer>
#include <QQuickItem>

#include "screen/AnimationController.h"

namespace muse::app {

// Passes a trigger to the QML function `fire(trigger)` of an item, which plays
// the animation of that name.
class QmlAnimator : public AnimationController {
 public:
  explicit QmlAnimator(QQuickItem* item);

  static bool CanFire(const QQuickItem* item);

  void Fire(std::string_view trigger) override;

 private:
  QPointer<QQuickItem> item_;
  QMetaMethod fire_;
};

}  // namespace muse::app
