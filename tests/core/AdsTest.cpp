/*
 * Runs AdsManager against an in-memory advertising package and log, and compares the calls the
 * package received and the lines logged. The fixture wires everything a banner needs; a test then
 * alters the one thing it is about before calling OnStart.
 */
#include <gtest/gtest.h>

#include "MemoryScreen.h"
#include "ads/AdsManager.h"
#include "screen/FaultLog.h"

namespace muse::testing {
namespace {

class AdsTest : public ::testing::Test {
 protected:
  AdsTest() : faults(&log) {
    ads.package = &advertising;
    ads.applicationId = "app-id";
    ads.bannerUnitId = "unit-id";
    ads.log = &log;
    ads.faults = &faults;
  }

  // Declaration order matters: faults keeps a pointer to log, and ads points to all three, so ads
  // goes last and is destroyed first.
  MemoryAdvertising advertising;
  MemoryLog log;
  FaultLog faults;
  AdsManager ads;
};

TEST_F(AdsTest, StartUpRunsTheSixOperationsInOrderThenLogs) {
  advertising.size = {800, 54};
  ads.OnStart();
  EXPECT_EQ(advertising.calls,
            (std::vector<std::string>{"initialise app-id", "size landscape",
                                      "create unit-id 800x54 bottom", "request", "load", "show"}));
  EXPECT_NE(ads.bannerView, nullptr);
  EXPECT_EQ(log.lines, std::vector<std::string>{"Banner showed !"});
}

TEST_F(AdsTest, NoBannerFromThePackageIsReportedNotClaimedShown) {
  advertising.makesBanners = false;
  ads.OnStart();
  EXPECT_EQ(advertising.calls.back(), "request");
  // Comparing the whole log also proves that no line claims a banner was shown.
  EXPECT_EQ(log.lines, std::vector<std::string>{"the advertising package made no banner"});
}

TEST_F(AdsTest, NoPackageIsReported) {
  ads.package = nullptr;
  ads.OnStart();
  ads.RequestBanner();
  // Two calls, yet exactly one line is expected.
  EXPECT_EQ(log.lines, std::vector<std::string>{"AdsManager.package is not wired: no banner"});
}

}  // namespace
}  // namespace muse::testing
