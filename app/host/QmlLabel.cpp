/*
 * Sets UTF-8 text on the item while it exists.
 */
#include "host/QmlLabel.h"

namespace muse::app {

void QmlLabel::SetText(std::string_view text) {
  if (!item_) return;
  item_->setProperty("text", QString::fromUtf8(text));
}

}  // namespace muse::app
