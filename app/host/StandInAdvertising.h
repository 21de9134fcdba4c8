#pragma once

#include <QPointer>
#include <QQuickItem>

#include "screen/Advertising.h"

namespace muse::app {

// An advertising package of our own for builds that reach no ad network: it
// sizes and shows the banner slot of the screen and fills it with a local
// creative marked as a test advertisement.
class StandInAdvertising : public AdvertisingPackage {
 public:
  // `slot` is the screen's banner strip along the bottom edge.
  explicit StandInAdvertising(QQuickItem* slot);

  void Initialise(std::string_view applicationId) override;
  BannerSize AnchoredAdaptiveSize(Orientation orientation) override;
  // Only the bottom edge has a slot; a banner for the top edge cannot be made.
  std::unique_ptr<Banner> CreateBanner(std::string_view unitId, BannerSize size,
                                       BannerPosition position) override;
  AdRequest BuildRequest() override;

 private:
  QPointer<QQuickItem> slot_;
};

}  // namespace muse::app
