#include "PageAnimator.h"

namespace muse::web {

using emscripten::val;

// The animation fills forwards, ending on the element's resting look, so that it stays among
// the element's animations to be restarted.
void PageAnimator::Fire(std::string_view trigger) {
  if (trigger != trigger_) return;
  const val name(trigger_.c_str());
  if (!started_) {
    element_.call<void>("setAttribute", val("data-playing"), name);
    started_ = true;
    return;
  }
  const val animations = element_.call<val>("getAnimations");
  const int count = animations["length"].as<int>();
  for (int i = 0; i < count; ++i) {
    val animation = animations[i];
    if (!animation["animationName"].strictlyEquals(name)) continue;
    animation.set("currentTime", 0);
    animation.call<void>("play");
  }
}

}  // namespace muse::web
