#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>
#include <vector>

namespace muse::web {

// What the scene knows of one element of the page, read when the page is gathered.
struct PageElement {
  // Takes the handles of the element and of its tab, 0 for none.
  PageElement(emscripten::EM_VAL element_handle, emscripten::EM_VAL tab_handle)
      : element(emscripten::val::take_ownership(element_handle)),
        tab(tab_handle ? emscripten::val::take_ownership(tab_handle) : emscripten::val::null()) {}

  emscripten::val element;
  // The tab whose aria-controls names the element, or null.
  emscripten::val tab;
  std::string id;
  // The words of data-tags, space-separated as the page writes them.
  std::string tags;
  bool label = false;
  bool tint = false;
  // data-tint-property, empty when absent.
  std::string tintProperty;
  // The triggers of data-animation, space-separated; empty when absent.
  std::string animation;
};

// Whether `word` is one of the space-separated `words`.
bool HasWord(std::string_view words, std::string_view word);

// Every element of `document` that has an id or data-tags, in document order, read in one call
// into the page: a call per element and attribute would cross from the module into the page
// some thousand times before the first frame.
std::vector<PageElement> GatherElements(const emscripten::val& document);

}  // namespace muse::web
