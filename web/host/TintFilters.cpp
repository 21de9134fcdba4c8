/*
 * Keeps one SVG filter per distinct tint and returns the CSS value that points at it, searching
 * those already made before adding another to the page.
 */
#include "TintFilters.h"

#include <string>

#include "JsText.h"

namespace muse::web {

using emscripten::val;

TintFilters::TintFilters(val document, val container)
    : document_(std::move(document)), container_(std::move(container)) {}

// The reference may point into made_, so use it before the next call, which can move the entries.
const val& TintFilters::For(Tint tint, std::string_view values) {
  for (const Made& made : made_) {
    if (made.tint == tint) return made.url;
  }
  if (container_.isNull()) return container_;
  const val svg("http://www.w3.org/2000/svg");
  // made_ only grows, so ids never repeat: "tint-0", then "tint-1".
  const std::string id = "tint-" + std::to_string(made_.size());
  val filter = document_.call<val>("createElementNS", svg, val("filter"));
  filter.call<void>("setAttribute", val("id"), val(id));
  // SVG filters default to linearRGB, which would multiply converted channel values.
  filter.call<void>("setAttribute", val("color-interpolation-filters"), val("sRGB"));
  val matrix = document_.call<val>("createElementNS", svg, val("feColorMatrix"));
  matrix.call<void>("setAttribute", val("values"), JsText(values));
  filter.call<void>("append", matrix);
  container_.call<void>("append", filter);
  made_.push_back({tint, val("url(#" + id + ")")});
  return made_.back().url;
}

}  // namespace muse::web
