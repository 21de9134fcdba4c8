#pragma once

#include <QMetaMethod>
#include <QPointer>
#include <QQuickItem>
#include <memory>

#include "screen/AnimationController.h"

namespace muse::app {

// Passes a trigger to the QML function `fire(trigger)` of an item, which plays
// the animation of that name.
class QmlAnimator : public AnimationController {
 public:
  // The animator of `item`, or nullptr when the item has no `fire` function.
  static std::unique_ptr<QmlAnimator> For(QQuickItem* item);

  void Fire(std::string_view trigger) override;

 private:
  QmlAnimator(QQuickItem* item, QMetaMethod fire) : item_(item), fire_(fire) {}

  QPointer<QQuickItem> item_;
  QMetaMethod fire_;
};

}  // namespace muse::app
