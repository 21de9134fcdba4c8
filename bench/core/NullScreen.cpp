/*
 * Fills the scene once, in its constructor, with an object for each entry of the standard layout.
 * Lookups walk that list and return pointers the scene still owns.
 */
#include "NullScreen.h"

#include "StandardLayout.h"

namespace muse::bench {

NullScene::NullScene() {
  for (const testing::LaidOutObject& object : testing::kStandardLayout) {
    objects_.push_back(
        std::make_unique<NullObject>(std::string(object.name), std::string(object.tag)));
  }
}

ScreenObject* NullScene::FindByName(std::string_view name) {
  // The first match wins; an unlisted name gives null.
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
