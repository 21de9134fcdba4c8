#pragma once

#include <QLoggingCategory>

#include "screen/DebugLog.h"

Q_DECLARE_LOGGING_CATEGORY(lcMuse)

namespace muse::app {

// The core's debug lines as debug messages of the "muse" logging category.
class QtDebugLog : public DebugLog {
 public:
  void Line(std::string_view line) override;
};

}  // namespace muse::app
