#include "PageScene.h"

#include <string>

#include "JsText.h"
#include "PageObject.h"

namespace muse::web {

using emscripten::val;

PageScene::PageScene(val document) : document_(std::move(document)) {}

PageScene::~PageScene() = default;

ScreenObject* PageScene::FindByName(std::string_view name) {
  const val element = document_.call<val>("getElementById", JsText(name));
  return element.isNull() ? nullptr : ObjectFor(element);
}

std::vector<ScreenObject*> PageScene::FindAllByTag(std::string_view tag) {
  const std::string selector = "[data-tags~=\"" + std::string(tag) + "\"]";
  const val elements = document_.call<val>("querySelectorAll", val(selector));
  const int count = elements["length"].as<int>();
  std::vector<ScreenObject*> found;
  found.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) found.push_back(ObjectFor(elements[i]));
  return found;
}

PageObject* PageScene::ObjectFor(const val& element) {
  for (const auto& object : objects_) {
    if (object->Element().strictlyEquals(element)) return object.get();
  }
  return objects_.emplace_back(std::make_unique<PageObject>(element, document_)).get();
}

}  // namespace muse::web
