#pragma once

#include <emscripten/val.h>

#include <string_view>
#include <vector>

#include "screen/Image.h"

namespace muse::web {

// The page's SVG filters that multiply every pixel, alpha included, by a tint: one per tint,
// made in the page's filter container on its first use and kept. A picture changes its tint by
// pointing at another filter, which the browser draws without recording the picture again,
// where rewriting a filter's matrix would redraw every picture that uses it.
class TintFilters {
 public:
  // `container` is the <svg> that holds the filters; null leaves every picture as the page has
  // it.
  TintFilters(emscripten::val document, emscripten::val container);

  // The CSS filter value, url(#…), of the filter whose colour matrix is `values`, the matrix of
  // `tint`; null without a container.
  const emscripten::val& For(Tint tint, std::string_view values);

 private:
  struct Made {
    Tint tint;
    emscripten::val url;
  };

  emscripten::val document_;
  emscripten::val container_;
  std::vector<Made> made_;
};

}  // namespace muse::web
