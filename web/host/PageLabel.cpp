#include "PageLabel.h"

#include <emscripten/emscripten.h>

EM_JS(void, muse_set_text, (emscripten::EM_VAL element, const char* bytes, int size),
      { Emval.toValue(element).textContent = UTF8ToString(bytes, size); });

namespace muse::web {

// One call into the page, where a text made first and then set would take several.
void PageLabel::SetText(std::string_view text) {
  muse_set_text(element_.as_handle(), text.data(), static_cast<int>(text.size()));
}

}  // namespace muse::web
