#pragma once

#include "screen/Clipboard.h"

namespace muse::app {

// The system clipboard of the application's platform.
class QtClipboard : public Clipboard {
 public:
  void SetText(std::string_view text) override;
};

}  // namespace muse::app
