#pragma once

#include <string_view>

namespace muse {

// The system clipboard, through which a result leaves the app.
class Clipboard {
 public:
  virtual ~Clipboard() = default;

  // Replaces the clipboard's content with `text` as plain text; the view is only valid during
  // the call.
  virtual void SetText(std::string_view text) = 0;
};

}  // namespace muse
