#pragma once

#include <QPointer>
#include <QQuickItem>

#include "screen/Advertising.h"

namespace muse::app {

// The banner slot of the screen, sized on creation; hidden until shown.
class StandInBanner : public Banner {
 public:
  StandInBanner(QQuickItem* slot, BannerSize size);

  // With no network the "fetch" is the local test creative, there at once.
  void Load(const AdRequest& request) override;
  void Show() override;

 private:
  QPointer<QQuickItem> slot_;
};

}  // namespace muse::app
