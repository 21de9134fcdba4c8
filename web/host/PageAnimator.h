#pragma once

#include <emscripten/val.h>

#include <string>

#include "screen/AnimationController.h"

namespace muse::web {

// Plays the one CSS animation of an element for the triggers it answers: the style sheet runs it
// while the element carries data-playing, and every later trigger restarts it from its first
// frame, as a restarted animation of the Qt app does. Each trigger writes its name into
// data-playing anew, for the page to see which one played.
class PageAnimator : public AnimationController {
 public:
  // `triggers` are the names it answers, space-separated.
  PageAnimator(emscripten::val element, std::string triggers);

  void Fire(std::string_view trigger) override;

 private:
  emscripten::val element_;
  std::string triggers_;
  // The CSSAnimation playing now, once a restart has looked it up.
  emscripten::val playing_ = emscripten::val::null();
};

}  // namespace muse::web
