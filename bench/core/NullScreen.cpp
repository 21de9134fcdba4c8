#include "NullScreen.h"

#include "screen/ScreenNames.h"

namespace muse::bench {

NullScene::NullScene() {
  for (auto name :
       {names::kNPCname, names::kAlignment, names::kGoal, names::kHow, names::kParticularity,
        names::kMagical, names::kPlace, names::kNPCPanel, names::kMagicalPanel, names::kPlacePanel,
        names::kFrenchFlag, names::kEnglishFlag, names::kGenerator, names::kRotator}) {
    objects_.push_back(std::make_unique<NullObject>(std::string(name), ""));
  }
  for (auto [name, tag] :
       {std::pair{"Background", names::kThemedTag}, std::pair{"Frame", names::kThemedTag},
        std::pair{"ResultGlow", names::kGlowTag}, std::pair{"FlagGlow", names::kGlowTag}}) {
    objects_.push_back(std::make_unique<NullObject>(name, std::string(tag)));
  }
}

ScreenObject* NullScene::FindByName(std::string_view name) {
  for (auto& object : objects_) {
    if (object->Name() == name) return object.get();
  }
  return nullptr;
}

std::vector<ScreenObject*> NullScene::FindAllByTag(std::string_view tag) {
  std::vector<ScreenObject*> found;
  for (auto& object : objects_) {
    if (object->Tag() == tag) found.push_back(object.get());
  }
  return found;
}

}  // namespace muse::bench
