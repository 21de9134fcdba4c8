#pragma once

#include <QPointer>
#include <QQuickItem>
#include <memory>
#include <string>

#include "screen/ScreenObject.h"

namespace muse::app {

class QmlAnimator;
class QmlImage;
class QmlLabel;

// One QML item as the core sees it: a label when it has a `text` property, a
// picture when it is a TintedImage, an animator when it has a `fire` function.
class QmlScreenObject : public ScreenObject {
 public:
  explicit QmlScreenObject(QQuickItem* item);
  ~QmlScreenObject() override;

  std::string_view Name() const override;
  void SetVisible(bool visible) override;
  TextLabel* Label() override;
  Image* Picture() override;
  AnimationController* Animator() override;

 private:
  QPointer<QQuickItem> item_;
  std::string name_;
  std::unique_ptr<QmlLabel> label_;
  std::unique_ptr<QmlImage> image_;
  std::unique_ptr<QmlAnimator> animator_;
};

}  // namespace muse::app
