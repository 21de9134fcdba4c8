#pragma once

#include <emscripten/val.h>

#include <memory>
#include <vector>

#include "PageElements.h"
#include "TintFilters.h"
#include "screen/Scene.h"

namespace muse::web {

class PageObject;

// The core's scene over the page: names are element ids, tags the words of data-tags, both
// found in document order so that every call sees the same order. The elements are read from
// the page once, as it comes; tinted pictures draw through the filters of its <svg id="tints">.
class PageScene : public Scene {
 public:
  explicit PageScene(emscripten::val document);
  ~PageScene() override;

  ScreenObject* FindByName(std::string_view name) override;
  std::vector<ScreenObject*> FindAllByTag(std::string_view tag) override;

 private:
  PageObject* ObjectFor(std::size_t index);

  emscripten::val root_;
  std::vector<PageElement> elements_;
  TintFilters filters_;
  // The object of each element once the core has asked for it, one per element so that the
  // pointers handed to the core stay valid for the run.
  std::vector<std::unique_ptr<PageObject>> objects_;
};

}  // namespace muse::web
