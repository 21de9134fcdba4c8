#include "JsText.h"

#include <emscripten/emscripten.h>

// With the build's TextDecoder the bytes are decoded from a view of the module's memory, in one
// call into the page.
EM_JS(emscripten::EM_VAL, muse_text, (const char* bytes, int size),
      { return Emval.toHandle(UTF8ToString(bytes, size)); });

namespace muse::web {

emscripten::val JsText(std::string_view text) {
  return emscripten::val::take_ownership(muse_text(text.data(), static_cast<int>(text.size())));
}

}  // namespace muse::web
