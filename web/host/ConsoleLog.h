#pragma once

#include "screen/DebugLog.h"

namespace muse::web {

// The core's debug lines on the browser's console.
class ConsoleLog : public DebugLog {
 public:
  void Line(std::string_view line) override;
};

}  // namespace muse::web
