#pragma once

#include "screen/Clipboard.h"

namespace muse::web {

// The system clipboard through the browser's asynchronous clipboard; a refusal (no permission,
// no user gesture, no secure origin) is written to the console as a warning, and the page goes
// on.
class PageClipboard : public Clipboard {
 public:
  void SetText(std::string_view text) override;
};

}  // namespace muse::web
