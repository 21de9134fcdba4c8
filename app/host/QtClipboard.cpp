#include "host/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace muse::app {

// A platform that refused the text, or another program that took the clipboard at once, leaves
// another text than this one.
void QtClipboard::SetText(std::string_view text, std::uint32_t copy, CopyListener& listener) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QString wanted = QString::fromUtf8(text);
  clipboard->setText(wanted);
  listener.OnCopied(copy, clipboard->text() == wanted);
}

}  // namespace muse::app
