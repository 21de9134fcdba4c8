/*
 * Passes log lines, read as UTF-8, to Qt's debug output under the "muse" category, without added
 * quotes.
 */
#include "platform/QtDebugLog.h"

Q_LOGGING_CATEGORY(lcMuse, "muse")

namespace muse::app {

void QtDebugLog::Line(std::string_view line) {
  qCDebug(lcMuse).noquote() << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
}

}  // namespace muse::app
