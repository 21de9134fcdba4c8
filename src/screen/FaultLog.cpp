/*
 * Passes each distinct message to the log once, remembering those sent.
 */
#include "screen/FaultLog.h"

#include "screen/DebugLog.h"

namespace muse {

void FaultLog::Report(const std::string& message) {
  if (log_ == nullptr || !reported_.insert(message).second) return;
  log_->Line(message);
}

}  // namespace muse
