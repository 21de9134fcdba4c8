#pragma once

#include <string_view>

namespace muse {

// A fixed caption of the screen, named as its translations name it: the screen's part that
// shows it and its source text.
struct CaptionKey {
  std::string_view context;
  std::string_view source;
};

// Translates the fixed captions of the screen.
class Localisation {
 public:
  virtual ~Localisation() = default;

  // Shows every fixed caption in `language`: "English" or "French".
  virtual void SetLanguage(std::string_view language) = 0;
  // Caption `key` in the language last set, as the screen shows it; valid until the next call.
  virtual std::string_view Caption(const CaptionKey& key) = 0;
};

}  // namespace muse
