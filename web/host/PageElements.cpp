/*
 * Collects the page's elements that carry an id or tags, with their attributes and tabs, in one
 * call into JavaScript. The script fills two buffers, one of handles and one of text lines, and
 * GatherElements pairs line i with handles 2i and 2i + 1. If either buffer is too small, the call
 * only reports the sizes needed and is made again.
 */
#include "PageElements.h"

#include <emscripten/emscripten.h>

#include <string_view>

// Writes a handle to each element and to its tab (0 for none) into `handles`, and a line per
// element into `text`: id, tags, flags (l for data-label, t for data-tint), the tint's property
// and the animation, tab-separated. Writes nothing unless both fit; returns the number of
// elements and leaves the text's size in bytes at `text_size`.
EM_JS(int, muse_gather_elements,
      (emscripten::EM_VAL document_handle, emscripten::EM_VAL* handles, int handle_capacity,
       char* text, int text_capacity, int* text_size),
      {
        const page = Emval.toValue(document_handle);
        const tabs = new Map();
        for (const tab of page.querySelectorAll("[role=tab][aria-controls]")) {
          tabs.set(tab.getAttribute("aria-controls"), tab);
        }
        const elements = page.querySelectorAll("[id],[data-tags]");
        const attribute = function(element, name) { return element.getAttribute(name) || ""; };
        let lines = "";
        for (const element of elements) {
          const flags = (element.hasAttribute("data-label") ? "l" : "") +
                        (element.hasAttribute("data-tint") ? "t" : "");
          // The field order here must match the order in which GatherElements reads them back.
          lines += element.id + "\t" + attribute(element, "data-tags") + "\t" + flags + "\t" +
                   attribute(element, "data-tint-property") + "\t" +
                   attribute(element, "data-animation") + "\n";
        }
        const bytes = new TextEncoder().encode(lines);
        HEAP32[text_size >> 2] = bytes.length;
        if (elements.length * 2 > handle_capacity || bytes.length > text_capacity) {
          // The text size is already stored and no handle has been made yet, so the caller can
          // retry without leaking any.
          return elements.length;
        }
        HEAPU8.set(bytes, text);
        elements.forEach(function(element, index) {
          const tab = tabs.get(element.id);
          // The shift turns a byte address into an index of 32-bit words; element 3 fills slots 6
          // and 7.
          HEAPU32[(handles >> 2) + 2 * index] = Emval.toHandle(element);
          HEAPU32[(handles >> 2) + 2 * index + 1] = tab ? Emval.toHandle(tab) : 0;
        });
        return elements.length;
      });

namespace muse::web {

using emscripten::val;

namespace {

// The next tab-separated field of `line`, taken off its front.
std::string_view NextField(std::string_view& line) {
  const std::size_t end = line.find('\t');
  const std::string_view field = line.substr(0, end);
  // The last field has no tab after it, so the line is left empty and a further call would give an
  // empty field.
  line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
  return field;
}

}  // namespace

// Matches whole words between single spaces: "red" is found in "blue red" but not in "redraw". An
// empty word matches an empty list.
bool HasWord(std::string_view words, std::string_view word) {
  std::size_t start = 0;
  while (start <= words.size()) {
    std::size_t end = words.find(' ', start);
    if (end == std::string_view::npos) end = words.size();
    if (words.substr(start, end - start) == word) return true;
    start = end + 1;
  }
  return false;
}

std::vector<PageElement> GatherElements(const val& document) {
  // Room for 128 elements, at two handles each, before a second call is needed.
  std::vector<emscripten::EM_VAL> handles(256);
  std::string text(8192, '\0');
  int size = 0;
  int count =
      muse_gather_elements(document.as_handle(), handles.data(), static_cast<int>(handles.size()),
                           text.data(), static_cast<int>(text.size()), &size);
  if (static_cast<std::size_t>(count) * 2 > handles.size() ||
      static_cast<std::size_t>(size) > text.size()) {
    // Both buffers take the exact sizes reported; the page's scripts cannot run between the two
    // calls, so the second one fits.
    handles.resize(static_cast<std::size_t>(count) * 2);
    text.resize(static_cast<std::size_t>(size));
    count =
        muse_gather_elements(document.as_handle(), handles.data(), static_cast<int>(handles.size()),
                             text.data(), static_cast<int>(text.size()), &size);
  }
  std::vector<PageElement> elements;
  elements.reserve(static_cast<std::size_t>(count));
  std::string_view lines(text.data(), static_cast<std::size_t>(size));
  for (int i = 0; i < count; ++i) {
    const std::size_t end = lines.find('\n');
    std::string_view line = lines.substr(0, end);
    lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
    const std::size_t at = 2 * static_cast<std::size_t>(i);
    // The second handle is 0 for an element that no tab controls.
    PageElement& element = elements.emplace_back(handles[at], handles[at + 1]);
    element.id = NextField(line);
    element.tags = NextField(line);
    const std::string_view flags = NextField(line);
    element.label = flags.find('l') != std::string_view::npos;
    element.tint = flags.find('t') != std::string_view::npos;
    element.tintProperty = NextField(line);
    element.animation = NextField(line);
  }
  return elements;
}

}  // namespace muse::web
