#pragma once

#include <QPointer>
#include <QQuickItem>

#include "screen/TextLabel.h"

namespace muse::app {

// Writes the core's text into the `text` property of a QML item.
class QmlLabel : public TextLabel {
 public:
  explicit QmlLabel(QQuickItem* item) : item_(item) {}

  void SetText(std::string_view text) override;

 private:
  QPointer<QQuickItem> item_;
};

}  // namespace muse::app
