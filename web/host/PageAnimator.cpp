#include "PageAnimator.h"

namespace muse::web {

using emscripten::val;

// The animation fills forwards, ending on the element's resting look, so that it stays the
// element's one CSS animation, found once and then restarted in place: looking for it again
// would make the browser bring every style up to date in the middle of a tap.
void PageAnimator::Fire(std::string_view trigger) {
  if (trigger != trigger_) return;
  const val name(trigger_.c_str());
  if (!started_) {
    element_.call<void>("setAttribute", val("data-playing"), name);
    started_ = true;
    return;
  }
  if (animation_.isNull()) {
    const val animations = element_.call<val>("getAnimations");
    const int count = animations["length"].as<int>();
    for (int i = 0; i < count && animation_.isNull(); ++i) {
      val animation = animations[i];
      if (!animation["animationName"].isUndefined()) animation_ = std::move(animation);
    }
    if (animation_.isNull()) return;
  }
  animation_.set("currentTime", 0);
  animation_.call<void>("play");
}

}  // namespace muse::web
