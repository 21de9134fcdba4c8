#include "StandardScreen.h"

#include "screen/ScreenNames.h"

namespace muse::testing {

StandardScreen::StandardScreen() {
  for (auto name : {names::kNPCname, names::kAlignment, names::kGoal, names::kHow,
                    names::kParticularity, names::kMagical, names::kPlace}) {
    scene.Add(std::string(name)).WithLabel();
  }
  for (auto name : {names::kNPCPanel, names::kMagicalPanel, names::kPlacePanel, names::kFrenchFlag,
                    names::kEnglishFlag, names::kGenerator}) {
    scene.Add(std::string(name));
  }
  scene.Add(std::string(names::kRotator)).WithAnimator();
  scene.Add("Background", {"themed"}).WithImage();
  scene.Add("ResultGlow", {"glow"}).WithImage().WithAnimator();
  scene.Add("Frame", {"themed"}).WithImage();
  scene.Add("FlagGlow", {"glow"}).WithImage().WithAnimator();

  palette.main = {{200, 40, 40, 255}, {40, 60, 200, 255}, {30, 160, 60, 255}};
  palette.glow = {{255, 120, 120, 128}, {120, 160, 255, 128}, {120, 255, 150, 128}};
}

std::unique_ptr<Host> StandardScreen::MakeHost() {
  return std::make_unique<Host>(HostServices{&scene, &random, &log, &localisation, &advertising},
                                palette, AdSettings{"app-id-sample", "banner-unit-sample"});
}

}  // namespace muse::testing
