#pragma once

#include <memory>
#include <string_view>

namespace muse {

// Device-independent pixels.
struct BannerSize {
  int width = 0;
  int height = 0;

  friend bool operator==(const BannerSize&, const BannerSize&) = default;
};

enum class Orientation { Landscape, Portrait };
enum class BannerPosition { Top, Bottom };

// A request with no keywords, no targeting and no extras.
struct AdRequest {};

// One banner slot of the screen.
class Banner {
 public:
  virtual ~Banner() = default;

  // Starts fetching a creative and returns at once; a failure stays inside the package.
  virtual void Load(const AdRequest& request) = 0;
  // Makes the slot visible, with or without a creative.
  virtual void Show() = 0;
};

// The mobile advertising package, used in the order its operations are declared.
class AdvertisingPackage {
 public:
  virtual ~AdvertisingPackage() = default;

  // Starts the package for `applicationId` and returns without waiting.
  virtual void Initialise(std::string_view applicationId) = 0;
  // The anchored adaptive size of a banner spanning the full width of the screen.
  virtual BannerSize AnchoredAdaptiveSize(Orientation orientation) = 0;
  // A banner for `unitId` of `size` anchored at `position`; nullptr when the package cannot make
  // one.
  virtual std::unique_ptr<Banner> CreateBanner(std::string_view unitId, BannerSize size,
                                               BannerPosition position) = 0;
  virtual AdRequest BuildRequest() = 0;
};

}  // namespace muse
