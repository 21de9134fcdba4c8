#pragma once

#include <emscripten/val.h>

#include "screen/TextLabel.h"

namespace muse::web {

// Writes the core's text as the text content of one element.
class PageLabel : public TextLabel {
 public:
  explicit PageLabel(emscripten::val element) : element_(std::move(element)) {}

  void SetText(std::string_view text) override;

 private:
  emscripten::val element_;
};

}  // namespace muse::web
