#include "JsText.h"

namespace muse::web {

using emscripten::val;

// Decoding a view of the module's memory needs no copy to a terminated string first.
val JsText(std::string_view text) {
  static const val decoder = val::global("TextDecoder").new_();
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  return decoder.call<val>("decode", val(emscripten::typed_memory_view(text.size(), bytes)));
}

}  // namespace muse::web
