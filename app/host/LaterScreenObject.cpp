#include "host/LaterScreenObject.h"

#include "host/QmlScene.h"

namespace muse::app {

void LaterScreenObject::SetVisible(bool visible) {
  if (ScreenObject* made = Made()) made->SetVisible(visible);
}

void LaterScreenObject::Fire(std::string_view trigger) {
  ScreenObject* made = Made();
  AnimationController* animator = made != nullptr ? made->Animator() : nullptr;
  if (animator != nullptr) {
    animator->Fire(trigger);
  } else if (made != nullptr) {
    scene_.Report("the screen object named \"" + name_ + "\" plays no animation");
  }
}

ScreenObject* LaterScreenObject::Made() {
  scene_.MakeLaterItems();
  ScreenObject* made = scene_.FindMade(name_);
  if (made == nullptr) {
    scene_.Report("no screen object named \"" + name_ +
                  "\" among those made after the first frame");
  }
  return made;
}

}  // namespace muse::app
