#include "host/QtDebugLog.h"

Q_LOGGING_CATEGORY(lcMuse, "muse")

namespace muse::app {

void QtDebugLog::Line(std::string_view line) {
  qCDebug(lcMuse).noquote() << QString::fromUtf8(line);
}

}  // namespace muse::app
