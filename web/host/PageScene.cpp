#include "PageScene.h"

#include <string>

#include "JsText.h"
#include "PageObject.h"

namespace muse::web {

using emscripten::val;

PageScene::PageScene(val document)
    : document_(std::move(document)),
      filters_(document_, document_.call<val>("getElementById", val("tints"))) {}

PageScene::~PageScene() = default;

ScreenObject* PageScene::FindByName(std::string_view name) {
  if (PageObject* known = Named(name)) return known;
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

PageObject* PageScene::Named(std::string_view name) const {
  for (const auto& object : objects_) {
    if (object->Name() == name) return object.get();
  }
  return nullptr;
}

// An id is the page's own key for its element, so that known elements are found without
// asking the page again; only elements without one are compared with each known element.
PageObject* PageScene::ObjectFor(const val& element) {
  std::string id = element["id"].as<std::string>();
  if (!id.empty()) {
    if (PageObject* known = Named(id)) return known;
  } else {
    for (const auto& object : objects_) {
      if (object->Name().empty() && object->Element().strictlyEquals(element)) return object.get();
    }
  }
  return objects_
      .emplace_back(std::make_unique<PageObject>(element, std::move(id), document_, filters_))
      .get();
}

}  // namespace muse::web
