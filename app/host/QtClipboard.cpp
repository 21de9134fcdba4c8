#include "host/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace muse::app {

void QtClipboard::SetText(std::string_view text) {
  QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
}

}  // namespace muse::app
