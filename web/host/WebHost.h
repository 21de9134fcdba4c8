#pragma once

#include <emscripten/val.h>

#include <memory>

#include "ConsoleLog.h"
#include "PageClipboard.h"
#include "PageKeptStorage.h"
#include "PageRandom.h"

namespace muse {
class Host;
}

namespace muse::web {

class PageAdvertising;
class PageLocalisation;
class PageScene;

// Starts the core over the page's elements once the page exists.
class WebHost {
 public:
  WebHost();
  ~WebHost();

  // Wires the core to `document`, with the theme colours its root lists in data-main-colors
  // and data-glow-colors (red, blue, green) and links made after the page's address, and runs
  // its creation and start-up; later calls do nothing.
  void Start(const emscripten::val& document);

  // The started core, whose operations the page's controls run; nullptr before `Start`.
  Host* Core() { return host_.get(); }

 private:
  ConsoleLog log_;
  PageRandom random_;
  PageClipboard clipboard_;
  PageKeptStorage storage_;
  std::unique_ptr<PageScene> scene_;
  std::unique_ptr<PageLocalisation> localisation_;
  std::unique_ptr<PageAdvertising> advertising_;
  std::unique_ptr<Host> host_;
};

}  // namespace muse::web
