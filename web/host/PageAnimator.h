#pragma once

#include <emscripten/val.h>

#include <string>

#include "screen/AnimationController.h"

namespace muse::web {

// Plays the one CSS animation of an element for the trigger it answers: the style sheet runs it
// while the element carries data-playing (the trigger's name), and every later trigger restarts
// it from its first frame, as a restarted animation of the Qt app does.
class PageAnimator : public AnimationController {
 public:
  PageAnimator(emscripten::val element, std::string trigger);

  void Fire(std::string_view trigger) override;

 private:
  emscripten::val element_;
  std::string trigger_;
  // The CSSAnimation playing now, once a restart has looked it up.
  emscripten::val playing_ = emscripten::val::null();
};

}  // namespace muse::web
