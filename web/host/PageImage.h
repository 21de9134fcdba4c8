#pragma once

#include <emscripten/val.h>

#include "screen/Image.h"

namespace muse::web {

// A picture drawn through an SVG colour matrix whose diagonal is the tint, so that every pixel,
// alpha included, is multiplied by it as the Qt app does; the page may also take the tint as a
// CSS custom property of its root, for the colours that follow the picture.
class PageImage : public Image {
 public:
  // `matrix` is the picture's feColorMatrix; `property` the custom property, or undefined.
  PageImage(emscripten::val matrix, emscripten::val root, emscripten::val property)
      : matrix_(std::move(matrix)), root_(std::move(root)), property_(std::move(property)) {}

  void SetTint(Tint tint) override;

 private:
  emscripten::val matrix_;
  emscripten::val root_;
  emscripten::val property_;
};

}  // namespace muse::web
