#include "PageClipboard.h"

#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include "JsText.h"

// Where the page's answer comes back into the module; the listener outlives it, as the
// clipboard's contract says.
extern "C" EMSCRIPTEN_KEEPALIVE void muse_copy_answered(muse::CopyListener* listener,
                                                        std::uint32_t copy, int placed) {
  listener->OnCopied(copy, placed != 0);
}

// The write settles later; its refusal needs a handler of its own, or it would surface as an
// uncaught error. (EM_JS functions live outside any namespace.)
EM_JS(void, muse_write_clipboard,
      (emscripten::EM_VAL text, muse::CopyListener* listener, std::uint32_t copy), {
        const answer = function(placed) { _muse_copy_answered(listener, copy, placed); };
        const clipboard = navigator.clipboard;
        if (!clipboard) {
          console.warn("no clipboard: the page is not served from a secure origin");
          answer(0);
          return;
        }
        clipboard.writeText(Emval.toValue(text))
            .then(
                function() { answer(1); },
                function(error) {
                  console.warn("the clipboard refused the text:", error);
                  answer(0);
                });
      });

namespace muse::web {

void PageClipboard::SetText(std::string_view text, std::uint32_t copy, CopyListener& listener) {
  const emscripten::val value = JsText(text);
  muse_write_clipboard(value.as_handle(), &listener, copy);
}

}  // namespace muse::web
