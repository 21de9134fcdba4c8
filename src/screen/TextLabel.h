#pragma once

#include <string_view>

namespace muse {

// A label of the screen that shows one text.
class TextLabel {
 public:
  virtual ~TextLabel() = default;

  // Shows `text` exactly as given; the view is only valid during the call.
  virtual void SetText(std::string_view text) = 0;
};

}  // namespace muse
