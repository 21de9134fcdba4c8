#pragma once

#include <emscripten/val.h>

#include <string_view>

namespace muse::web {

// `text`, UTF-8 in the module's memory, as a JavaScript string; allocates nothing in the module.
emscripten::val JsText(std::string_view text);

}  // namespace muse::web
