#pragma once

#include <set>
#include <string>

namespace muse {

class DebugLog;

// Reports wiring and data faults to the debug log, each distinct message once,
// so that a fault hit on every tap does not flood the log.
class FaultLog {
 public:
  explicit FaultLog(DebugLog* log) : log_(log) {}

  void Report(const std::string& message);

 private:
  DebugLog* log_;
  std::set<std::string, std::less<>> reported_;
};

// For components whose fault log may not be wired: without one there is nowhere to report.
inline void Report(FaultLog* faults, const std::string& message) {
  if (faults != nullptr) faults->Report(message);
}

}  // namespace muse
