#pragma once

#include <emscripten/val.h>

#include "screen/Advertising.h"

namespace muse::web {

// The stand-in advertising package of the page, as the Qt app has it: it reaches no ad network,
// sizes the banner slot by the shared rule, fills it with a local creative marked as a test
// advertisement and shows it.
class PageAdvertising : public AdvertisingPackage {
 public:
  // `slot` is the page's banner strip along the bottom edge, or null.
  explicit PageAdvertising(emscripten::val slot) : slot_(std::move(slot)) {}

  // Nothing to start: the stand-in has no account, so the identifier selects nothing.
  void Initialise(std::string_view applicationId) override;
  // The page's viewport, which an installed app fills as the whole screen.
  BannerSize AnchoredAdaptiveSize(Orientation orientation) override;
  // Every unit gets the same creative; only the bottom edge has a slot.
  std::unique_ptr<Banner> CreateBanner(std::string_view unitId, BannerSize size,
                                       BannerPosition position) override;
  AdRequest BuildRequest() override;

 private:
  emscripten::val slot_;
};

// The banner slot, as high as its size from creation on; hidden until shown.
class PageBanner : public Banner {
 public:
  PageBanner(emscripten::val slot, BannerSize size);

  // With no network the "fetch" is the local test creative, there at once.
  void Load(const AdRequest& request) override;
  void Show() override;

 private:
  emscripten::val slot_;
};

}  // namespace muse::web
