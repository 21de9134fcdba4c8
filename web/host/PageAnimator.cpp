#include "PageAnimator.h"

#include <emscripten/emscripten.h>

#include "JsText.h"
#include "PageElements.h"

// Once its animation has ended, or was cancelled because the element was hidden, the element
// drops data-playing: a hidden card's row does not flare again when its card is shown, and the
// next trigger starts the animation anew. (EM_JS functions live outside any namespace; the
// body is written so that clang-format's C++ spacing leaves it valid JavaScript.)
EM_JS(void, muse_stop_playing_at_end, (emscripten::EM_VAL handle), {
  const element = Emval.toValue(handle);
  const stop = function(event) {
    if (Object.is(event.target, element)) element.removeAttribute("data-playing");
  };
  element.addEventListener("animationend", stop);
  element.addEventListener("animationcancel", stop);
});

namespace muse::web {

using emscripten::val;

PageAnimator::PageAnimator(val element, std::string triggers)
    : element_(std::move(element)), triggers_(std::move(triggers)) {
  muse_stop_playing_at_end(element_.as_handle());
}

// While the animation plays it is the element's one CSS animation, found once and restarted in
// place: looking for it on every trigger would make the browser bring every style up to date
// in the middle of a tap.
void PageAnimator::Fire(std::string_view trigger) {
  if (!HasWord(triggers_, trigger)) return;
  const bool playing = element_.call<bool>("hasAttribute", val("data-playing"));
  element_.call<void>("setAttribute", val("data-playing"), JsText(trigger));
  if (!playing) {
    playing_ = val::null();
    return;
  }
  if (playing_.isNull()) {
    const val animations = element_.call<val>("getAnimations");
    const int count = animations["length"].as<int>();
    for (int i = 0; i < count && playing_.isNull(); ++i) {
      val animation = animations[i];
      if (!animation["animationName"].isUndefined()) playing_ = std::move(animation);
    }
    if (playing_.isNull()) return;
  }
  playing_.set("currentTime", 0);
  playing_.call<void>("play");
}

}  // namespace muse::web
