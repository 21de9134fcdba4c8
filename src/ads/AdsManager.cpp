/*
 * Sets up advertising at start-up and puts one banner along the bottom of the screen. A missing
 * package or banner is reported to the fault log and ends the attempt.
 */
#include "ads/AdsManager.h"

#include "screen/DebugLog.h"
#include "screen/FaultLog.h"

namespace muse {

void AdsManager::OnStart() {
  if (package == nullptr) {
    Report(faults, "AdsManager.package is not wired: no banner");
    return;
  }
  package->Initialise(applicationId);
  RequestBanner();
}

void AdsManager::RequestBanner() {
  if (package == nullptr) {
    // Checked again here because this public method can be called without OnStart.
    Report(faults, "AdsManager.package is not wired: no banner");
    return;
  }
  const BannerSize size = package->AnchoredAdaptiveSize(Orientation::Landscape);
  // Assigning to the owning pointer destroys any banner from an earlier request.
  bannerView = package->CreateBanner(bannerUnitId, size, BannerPosition::Bottom);
  const AdRequest request = package->BuildRequest();
  if (bannerView == nullptr) {
    Report(faults, "the advertising package made no banner");
    return;
  }
  bannerView->Load(request);
  bannerView->Show();
  if (log != nullptr) log->Line("Banner showed !");
}

}  // namespace muse
