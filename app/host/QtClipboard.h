#pragma once

#include "screen/Clipboard.h"

namespace muse::app {

// The system clipboard of the application's platform, which answers at once: it reads the text
// back to know whether the platform took it.
class QtClipboard : public Clipboard {
 public:
  void SetText(std::string_view text, std::uint32_t copy, CopyListener& listener) override;
};

}  // namespace muse::app
