/*
 * Plays the part of an ad package on one element of the page. Creating a banner sets the slot's
 * height at once; loading marks its creative and showing unhides it.
 */
#include "PageAdvertising.h"

#include <string>

#include "ads/BannerSizeRule.h"

namespace muse::web {

using emscripten::val;

void PageAdvertising::Initialise(std::string_view) {}

BannerSize PageAdvertising::AnchoredAdaptiveSize(Orientation orientation) {
  const val window = val::global("window");
  return AnchoredAdaptiveBannerSize(window["innerWidth"].as<double>(),
                                    window["innerHeight"].as<double>(), orientation);
}

std::unique_ptr<Banner> PageAdvertising::CreateBanner(std::string_view, BannerSize size,
                                                      BannerPosition position) {
  // No banner comes back when the page has no slot or another edge is asked for.
  if (slot_.isNull() || position != BannerPosition::Bottom) return nullptr;
  // The banner keeps its own handle to the slot element, independent of the package's.
  return std::make_unique<PageBanner>(slot_, size);
}

AdRequest PageAdvertising::BuildRequest() { return {}; }

PageBanner::PageBanner(val slot, BannerSize size) : slot_(std::move(slot)) {
  slot_["style"].call<void>("setProperty", val("height"), val(std::to_string(size.height) + "px"));
}

void PageBanner::Load(const AdRequest&) {
  slot_.call<void>("setAttribute", val("data-creative"), val("loaded"));
}

void PageBanner::Show() { slot_.set("hidden", false); }

}  // namespace muse::web
