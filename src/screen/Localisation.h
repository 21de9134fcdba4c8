#pragma once

#include <string_view>

namespace muse {

// Translates the fixed captions of the screen.
class Localisation {
 public:
  virtual ~Localisation() = default;

  // Shows every fixed caption in `language`: "English" or "French".
  virtual void SetLanguage(std::string_view language) = 0;
};

}  // namespace muse
