#pragma once

#include <emscripten/val.h>

#include "screen/Image.h"

namespace muse::web {

class TintFilters;

// A picture drawn through an SVG colour matrix whose diagonal is the tint, so that every pixel,
// alpha included, is multiplied by it as the Qt app does; the page may also take the tint as a
// CSS custom property of its root, for the colours that follow the picture.
class PageImage : public Image {
 public:
  // `element` is the picture, drawn through a filter of `filters`; `property` the custom
  // property, or undefined.
  PageImage(const emscripten::val& element, TintFilters& filters, emscripten::val root,
            emscripten::val property)
      : style_(element["style"]),
        filters_(filters),
        root_(std::move(root)),
        property_(std::move(property)) {}

  void SetTint(Tint tint) override;

 private:
  emscripten::val style_;
  TintFilters& filters_;
  emscripten::val root_;
  emscripten::val property_;
};

}  // namespace muse::web
