/*
 * Turns fuzzer bytes into a screen with faults and a host that may lack services. The constructor
 * takes the random source's settings, then a fault byte for each object of the standard layout,
 * then a byte for the services and one for the colour lists. MakeHost later turns the kept
 * services byte into null pointers. The order of these reads decides what a stored input means.
 */
#include "FuzzedScreen.h"

#include <string>
#include <vector>

#include "StandardLayout.h"
#include "screen/ScreenNames.h"

namespace muse::fuzz {
namespace {

// A zero byte, which is also what an exhausted input gives, leaves the standard part.
enum Fault : std::uint8_t {
  // Each value is one bit, so faults combine: 18 drops the label and adds the glow tag.
  kDropObject = 1,
  kDropLabel = 2,
  kDropImage = 4,
  kDropAnimator = 8,
  kAddGlowTag = 16,
  kAddThemedTag = 32
};

enum MissingService : std::uint8_t {
  kNoScene = 1,
  kNoRandom = 2,
  kNoLog = 4,
  kNoLocalisation = 8,
  kNoAdvertising = 16,
  kNoBanner = 32,
  kNoClipboard = 64,
  kNoStorage = 128
};

std::vector<Color> Colours(std::size_t count, std::uint8_t shade) {
  std::vector<Color> colours;
  for (std::size_t i = 0; i < count; ++i) {
    // Green tells the entries apart (0, 40, 80), and `shade` tells one list from the other.
    colours.push_back({shade, static_cast<std::uint8_t>(40 * i), 90, 255});
  }
  return colours;
}

FuzzedRandom RandomFrom(FuzzedDataProvider& bytes) {
  const auto seed = bytes.ConsumeIntegral<std::uint16_t>();
  const auto oddEvery = bytes.ConsumeIntegral<std::uint8_t>();
  return {seed, oddEvery};
}

}  // namespace

FuzzedScreen::FuzzedScreen(FuzzedDataProvider& bytes) : random(RandomFrom(bytes)) {
  for (const testing::LaidOutObject& object : testing::kStandardLayout) {
    const auto fault = bytes.ConsumeIntegral<std::uint8_t>();
    // The byte is already taken, so dropping an object does not shift those of the next ones.
    if (fault & kDropObject) continue;
    std::vector<std::string> tags;
    if (!object.tag.empty()) tags.emplace_back(object.tag);
    if (fault & kAddGlowTag) tags.emplace_back(names::kGlowTag);
    if (fault & kAddThemedTag) tags.emplace_back(names::kThemedTag);
    auto& added = scene.Add(std::string(object.name), std::move(tags));
    if (object.label && !(fault & kDropLabel)) added.WithLabel();
    if (object.image && !(fault & kDropImage)) added.WithImage();
    if (object.animator && !(fault & kDropAnimator)) added.WithAnimator();
  }
  missingServices_ = bytes.ConsumeIntegral<std::uint8_t>();
  // Unlike the other bits, this one keeps the service and makes it return no banner.
  advertising.makesBanners = !(missingServices_ & kNoBanner);
  const auto shortLists = bytes.ConsumeIntegral<std::uint8_t>();
  // Two bits for each list: 6 leaves 3 - 2 = 1 main colour and 3 - 1 = 2 glow colours.
  palette.main = Colours(3 - (shortLists & 3), 200);
  palette.glow = Colours(3 - ((shortLists >> 2) & 3), 120);
}

std::unique_ptr<Host> FuzzedScreen::MakeHost() {
  const auto missing = [this](std::uint8_t service) { return (missingServices_ & service) != 0; };
  // The pointers lead to members of this screen, which must outlive the host's use of them.
  HostServices services{missing(kNoScene) ? nullptr : &scene,
                        missing(kNoRandom) ? nullptr : &random,
                        missing(kNoLog) ? nullptr : &log,
                        missing(kNoLocalisation) ? nullptr : &localisation,
                        missing(kNoAdvertising) ? nullptr : &advertising,
                        missing(kNoClipboard) ? nullptr : &clipboard,
                        missing(kNoStorage) ? nullptr : &storage};
  return std::make_unique<Host>(services, palette, AdSettings{"app", "unit"}, "https://x/");
}

bool FuzzedScreen::HasStorage() const { return (missingServices_ & kNoStorage) == 0; }

}  // namespace muse::fuzz
