#pragma once

#include <memory>
#include <string>

#include "screen/Advertising.h"

namespace muse {

class DebugLog;
class FaultLog;

// Requests the one banner of the run along the bottom edge.
class AdsManager {
 public:
  std::unique_ptr<Banner> bannerView;

  AdvertisingPackage* package = nullptr;
  std::string applicationId;
  std::string bannerUnitId;
  DebugLog* log = nullptr;
  FaultLog* faults = nullptr;

  // Initialises the package with the application identifier, then requests the banner.
  void OnStart();
  void RequestBanner();

 private:
};

}  // namespace muse
