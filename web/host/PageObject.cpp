/*
 * Lets one gathered element be shown, labelled, tinted and animated. The constructor makes only
 * the parts its attributes ask for; the accessors lend them out, null for a part it lacks, and the
 * object keeps ownership.
 */
#include "PageObject.h"

#include "PageAnimator.h"
#include "PageElements.h"
#include "PageImage.h"
#include "PageLabel.h"

namespace muse::web {

using emscripten::val;

PageObject::PageObject(const PageElement& element, const val& root, TintFilters& filters)
    : element_(element.element), tab_(element.tab), name_(element.id) {
  if (element.label) label_ = std::make_unique<PageLabel>(element_);
  if (element.tint) {
    // PageImage::SetTint skips the custom property only when it is undefined; an empty string
    // would not count as absent.
    image_ = std::make_unique<PageImage>(
        element_, filters, root,
        element.tintProperty.empty() ? val::undefined() : val(element.tintProperty));
  }
  if (!element.animation.empty()) {
    animator_ = std::make_unique<PageAnimator>(element_, element.animation);
  }
}

// Defined here because unique_ptr needs the complete part types to delete them.
PageObject::~PageObject() = default;

std::string_view PageObject::Name() const { return name_; }

void PageObject::SetVisible(bool visible) {
  element_.set("hidden", !visible);
  if (tab_.isNull()) return;
  // The selected tab is the one reached by Tab; arrows move between the others.
  tab_.call<void>("setAttribute", val("aria-selected"), val(visible ? "true" : "false"));
  tab_.set("tabIndex", visible ? 0 : -1);
}

TextLabel* PageObject::Label() { return label_.get(); }

Image* PageObject::Picture() { return image_.get(); }

AnimationController* PageObject::Animator() { return animator_.get(); }

}  // namespace muse::web
