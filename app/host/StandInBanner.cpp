/*
 * Drives the slot item through its properties and visibility. The constructor needs a live slot;
 * later calls do nothing once it is gone.
 */
#include "host/StandInBanner.h"

namespace muse::app {

StandInBanner::StandInBanner(QQuickItem* slot, BannerSize size) : slot_(slot) {
  slot_->setProperty("bannerWidth", size.width);
  slot_->setProperty("bannerHeight", size.height);
}

void StandInBanner::Load(const AdRequest&) {
  if (slot_) slot_->setProperty("creativeLoaded", true);
}

void StandInBanner::Show() {
  if (slot_) slot_->setVisible(true);
}

}  // namespace muse::app
