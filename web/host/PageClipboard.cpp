#include "PageClipboard.h"

#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include "JsText.h"

// A page served without https has no clipboard at all. The write settles later; its refusal
// needs a handler of its own, or it would surface as an uncaught error. (EM_JS functions live
// outside any namespace.)
EM_JS(void, muse_write_clipboard, (emscripten::EM_VAL text), {
  const clipboard = navigator.clipboard;
  if (!clipboard) {
    console.warn("no clipboard: the page is not served from a secure origin");
    return;
  }
  clipboard.writeText(Emval.toValue(text)).catch(function(error) {
    console.warn("the clipboard refused the text:", error);
  });
});

namespace muse::web {

void PageClipboard::SetText(std::string_view text) {
  const emscripten::val value = JsText(text);
  muse_write_clipboard(value.as_handle());
}

}  // namespace muse::web
