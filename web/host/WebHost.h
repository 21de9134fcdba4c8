#pragma once

#include <emscripten/val.h>

#include <memory>

#include "ConsoleLog.h"
#include "PageClipboard.h"
#include "PageRandom.h"

namespace muse {
class Host;
}

namespace muse::web {

class PageAdvertising;
class PageLocalisation;
class PageScene;

// What the page knows of the core: it starts the core over the page's elements once the page
// exists and forwards each control to the operation bound to it.
class WebHost {
 public:
  WebHost();
  ~WebHost();

  // Wires the core to `document`, with the theme colours its root lists in data-main-colors
  // and data-glow-colors (red, blue, green), and runs its creation and start-up; later calls
  // do nothing.
  void Start(const emscripten::val& document);

  void ShowNPCPanel();
  void ShowMagicalPanel();
  void ShowPlacePanel();
  // The session's generation: the open card renewed, and kept as its newest result.
  void Generate();
  void SwitchLanguage();
  void Red();
  void Blue();
  void Green();
  // Redraws the field whose label is named `label`, such as "goal"; another name is written to
  // the debug log and changes nothing.
  void Redraw(const std::string& label);
  void Back();
  void Forward();
  void Copy();
  bool CanGoBack() const;
  bool CanGoForward() const;

 private:
  ConsoleLog log_;
  PageRandom random_;
  PageClipboard clipboard_;
  std::unique_ptr<PageScene> scene_;
  std::unique_ptr<PageLocalisation> localisation_;
  std::unique_ptr<PageAdvertising> advertising_;
  std::unique_ptr<Host> host_;
};

}  // namespace muse::web
