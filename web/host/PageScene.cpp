/*
 * Finds page elements by id or tag in a list gathered once at construction. Both searches end in
 * ObjectFor, which makes an element's PageObject on first request and returns the same one
 * afterwards.
 */
#include "PageScene.h"

#include <string>

#include "PageObject.h"

namespace muse::web {

using emscripten::val;

namespace {

// Where the element whose id is `id` stands in `elements`, or their count.
std::size_t IndexOfId(const std::vector<PageElement>& elements, std::string_view id) {
  std::size_t index = 0;
  while (index < elements.size() && elements[index].id != id) ++index;
  return index;
}

// The element whose id is `id`, or null.
val ElementWithId(const std::vector<PageElement>& elements, std::string_view id) {
  const std::size_t index = IndexOfId(elements, id);
  return index < elements.size() ? elements[index].element : val::null();
}

}  // namespace

// Members initialise in the order the class declares them: elements_ must be filled before
// filters_ looks up its container and objects_ takes its size, and `document` is moved from only
// after its last read.
PageScene::PageScene(val document)
    : root_(document["documentElement"]),
      elements_(GatherElements(document)),
      filters_(std::move(document), ElementWithId(elements_, "tints")),
      objects_(elements_.size()) {}

PageScene::~PageScene() = default;

ScreenObject* PageScene::FindByName(std::string_view name) {
  // An empty name would otherwise match the first element without an id.
  if (name.empty()) return nullptr;
  const std::size_t index = IndexOfId(elements_, name);
  return index < elements_.size() ? ObjectFor(index) : nullptr;
}

std::vector<ScreenObject*> PageScene::FindAllByTag(std::string_view tag) {
  std::vector<ScreenObject*> found;
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    if (HasWord(elements_[i].tags, tag)) found.push_back(ObjectFor(i));
  }
  return found;
}

PageObject* PageScene::ObjectFor(std::size_t index) {
  std::unique_ptr<PageObject>& object = objects_[index];
  // The slot shares its index with elements_, so neither list may be reordered.
  if (!object) object = std::make_unique<PageObject>(elements_[index], root_, filters_);
  return object.get();
}

}  // namespace muse::web
