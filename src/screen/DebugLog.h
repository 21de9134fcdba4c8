#pragma once

#include <string_view>

namespace muse {

// The developer's log; never shown to the user.
class DebugLog {
 public:
  virtual ~DebugLog() = default;

  // Writes one line, without its line break.
  virtual void Line(std::string_view line) = 0;
};

}  // namespace muse
