#include "host/QtDebugLog.h"

// Builds other than Debug keep the core's lines to themselves unless QT_LOGGING_RULES asks for
// them with "muse.debug=true".
#ifdef QT_NO_DEBUG
Q_LOGGING_CATEGORY(lcMuse, "muse", QtInfoMsg)
#else
Q_LOGGING_CATEGORY(lcMuse, "muse")
#endif

namespace muse::app {

void QtDebugLog::Line(std::string_view line) {
  qCDebug(lcMuse).noquote() << QString::fromUtf8(line);
}

}  // namespace muse::app
