#include "FuzzedScreen.h"

#include <string>
#include <vector>

#include "screen/ScreenNames.h"

namespace muse::fuzz {
namespace {

enum Part : std::uint8_t { kLabel = 1, kImage = 2, kAnimator = 4 };

struct Layout {
  std::string_view name;
  std::vector<std::string> tags;
  std::uint8_t parts;
};

std::vector<Layout> StandardLayout() {
  return {{names::kNPCname, {}, kLabel},       {names::kAlignment, {}, kLabel},
          {names::kGoal, {}, kLabel},          {names::kHow, {}, kLabel},
          {names::kParticularity, {}, kLabel}, {names::kMagical, {}, kLabel},
          {names::kPlace, {}, kLabel},         {names::kNPCPanel, {}, 0},
          {names::kMagicalPanel, {}, 0},       {names::kPlacePanel, {}, 0},
          {names::kFrenchFlag, {}, 0},         {names::kEnglishFlag, {}, 0},
          {names::kGenerator, {}, 0},          {names::kRotator, {}, kAnimator},
          {"Background", {"themed"}, kImage},  {"ResultGlow", {"glow"}, kImage | kAnimator},
          {"Frame", {"themed"}, kImage},       {"FlagGlow", {"glow"}, kImage | kAnimator}};
}

// A zero byte, which is also what an exhausted input gives, leaves the standard part.
enum Fault : std::uint8_t {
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
  kNoBanner = 32
};

std::vector<Color> Colours(std::size_t count, std::uint8_t shade) {
  std::vector<Color> colours;
  for (std::size_t i = 0; i < count; ++i) {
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
  for (Layout& object : StandardLayout()) {
    const auto fault = bytes.ConsumeIntegral<std::uint8_t>();
    if (fault & kDropObject) continue;
    if (fault & kAddGlowTag) object.tags.emplace_back(names::kGlowTag);
    if (fault & kAddThemedTag) object.tags.emplace_back(names::kThemedTag);
    auto& added = scene.Add(std::string(object.name), object.tags);
    if ((object.parts & kLabel) && !(fault & kDropLabel)) added.WithLabel();
    if ((object.parts & kImage) && !(fault & kDropImage)) added.WithImage();
    if ((object.parts & kAnimator) && !(fault & kDropAnimator)) added.WithAnimator();
  }
  missingServices_ = bytes.ConsumeIntegral<std::uint8_t>();
  advertising.makesBanners = !(missingServices_ & kNoBanner);
  const auto shortLists = bytes.ConsumeIntegral<std::uint8_t>();
  palette.main = Colours(3 - (shortLists & 3), 200);
  palette.glow = Colours(3 - ((shortLists >> 2) & 3), 120);
}

std::unique_ptr<Host> FuzzedScreen::MakeHost() {
  const auto missing = [this](std::uint8_t service) { return (missingServices_ & service) != 0; };
  HostServices services{missing(kNoScene) ? nullptr : &scene,
                        missing(kNoRandom) ? nullptr : &random, missing(kNoLog) ? nullptr : &log,
                        missing(kNoLocalisation) ? nullptr : &localisation,
                        missing(kNoAdvertising) ? nullptr : &advertising};
  return std::make_unique<Host>(services, palette, AdSettings{"app", "unit"});
}

}  // namespace muse::fuzz
