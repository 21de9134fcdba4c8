#pragma once

#include <cstdint>
#include <string_view>

namespace muse {

// Told whether a copy's text reached the clipboard.
class CopyListener {
 public:
  virtual ~CopyListener() = default;

  // `copy` is the number the copy's `SetText` was given; `placed`, whether the clipboard took
  // its text.
  virtual void OnCopied(std::uint32_t copy, bool placed) = 0;
};

// The system clipboard, through which a result leaves the app.
class Clipboard {
 public:
  virtual ~Clipboard() = default;

  // Replaces the clipboard's content with `text` as plain text, the view valid only during the
  // call, then tells `listener` once whether it did: during the call, or later where the
  // platform answers later. `listener` outlives the answer.
  virtual void SetText(std::string_view text, std::uint32_t copy, CopyListener& listener) = 0;
};

}  // namespace muse
