#pragma once

#include <string>

#include "screen/AnimationController.h"
#include "screen/ScreenObject.h"

namespace muse::app {

class QmlScene;

// The core's handle on an object the screen makes after its first frame: the first use makes
// it then and passes on to it. Such objects are found for their visibility and their
// animations; one still missing once made is reported once, and each use does nothing.
class LaterScreenObject : public ScreenObject, private AnimationController {
 public:
  LaterScreenObject(QmlScene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

  std::string_view Name() const override { return name_; }
  void SetVisible(bool visible) override;
  TextLabel* Label() override { return nullptr; }
  Image* Picture() override { return nullptr; }
  AnimationController* Animator() override { return this; }

 private:
  void Fire(std::string_view trigger) override;
  ScreenObject* Made();

  QmlScene& scene_;
  std::string name_;
};

}  // namespace muse::app
