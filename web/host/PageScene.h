#pragma once

#include <emscripten/val.h>

#include <memory>
#include <vector>

#include "TintFilters.h"
#include "screen/Scene.h"

namespace muse::web {

class PageObject;

// The core's scene over the page: names are element ids, tags the words of data-tags, both
// found in document order so that every call sees the same order. Tinted pictures draw through
// the filters of the page's <svg id="tints">.
class PageScene : public Scene {
 public:
  explicit PageScene(emscripten::val document);
  ~PageScene() override;

  ScreenObject* FindByName(std::string_view name) override;
  std::vector<ScreenObject*> FindAllByTag(std::string_view tag) override;

 private:
  // The object of the element with id `name` once it has one.
  PageObject* Named(std::string_view name) const;
  PageObject* ObjectFor(const emscripten::val& element);

  emscripten::val document_;
  TintFilters filters_;
  // One handle per element, so that the pointers handed to the core stay valid for the run.
  std::vector<std::unique_ptr<PageObject>> objects_;
};

}  // namespace muse::web
