#include "host/StandInAdvertising.h"

#include <QQuickWindow>

#include "ads/BannerSizeRule.h"
#include "host/StandInBanner.h"

namespace muse::app {

StandInAdvertising::StandInAdvertising(QQuickItem* slot) : slot_(slot) {}

// Nothing to start: the stand-in has no account, so the identifier selects nothing.
void StandInAdvertising::Initialise(std::string_view) {}

// The app fills its window, which on a phone is the whole screen.
BannerSize StandInAdvertising::AnchoredAdaptiveSize(Orientation orientation) {
  const QQuickWindow* window = slot_ ? slot_->window() : nullptr;
  if (window == nullptr) return AnchoredAdaptiveBannerSize(0, 0, orientation);
  return AnchoredAdaptiveBannerSize(window->width(), window->height(), orientation);
}

// Every unit gets the same local creative.
std::unique_ptr<Banner> StandInAdvertising::CreateBanner(std::string_view, BannerSize size,
                                                         BannerPosition position) {
  if (!slot_ || position != BannerPosition::Bottom) return nullptr;
  return std::make_unique<StandInBanner>(slot_, size);
}

AdRequest StandInAdvertising::BuildRequest() { return {}; }

}  // namespace muse::app
