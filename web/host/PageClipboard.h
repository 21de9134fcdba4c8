#pragma once

#include "screen/Clipboard.h"

namespace muse::web {

// The system clipboard through the browser's asynchronous clipboard, which answers once the
// write settles. A page with no clipboard (one not served from a secure origin) or a refusal (no
// permission, no focus) is no copy: the reason goes to the console as a warning.
class PageClipboard : public Clipboard {
 public:
  void SetText(std::string_view text, std::uint32_t copy, CopyListener& listener) override;
};

}  // namespace muse::web
