#pragma once

#include <emscripten/val.h>

#include <memory>
#include <string>

#include "screen/ScreenObject.h"

namespace muse::web {

class PageAnimator;
class PageImage;
class PageLabel;
class TintFilters;
struct PageElement;

// One element of the page as the core sees it: named by its id; a label when it carries
// data-label; a picture tinted through `filters` when it carries data-tint; an animator when
// data-animation names the trigger it plays.
class PageObject : public ScreenObject {
 public:
  // `root` is the page's root element, which takes a picture's tint property.
  PageObject(const PageElement& element, const emscripten::val& root, TintFilters& filters);
  ~PageObject() override;

  std::string_view Name() const override;
  // Hides with the hidden attribute; a tab that controls the element shows it as selected.
  void SetVisible(bool visible) override;
  TextLabel* Label() override;
  Image* Picture() override;
  AnimationController* Animator() override;

 private:
  emscripten::val element_;
  emscripten::val tab_;
  std::string name_;
  std::unique_ptr<PageLabel> label_;
  std::unique_ptr<PageImage> image_;
  std::unique_ptr<PageAnimator> animator_;
};

}  // namespace muse::web
