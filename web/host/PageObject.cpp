#include "PageObject.h"

#include "PageAnimator.h"
#include "PageImage.h"
#include "PageLabel.h"

namespace muse::web {

using emscripten::val;

namespace {

val Attribute(const val& element, const char* name) {
  return element.call<val>("getAttribute", val(name));
}

}  // namespace

PageObject::PageObject(val element, std::string id, const val& document, TintFilters& filters)
    : element_(std::move(element)), tab_(val::null()), name_(std::move(id)) {
  if (element_.call<bool>("hasAttribute", val("data-label"))) {
    label_ = std::make_unique<PageLabel>(element_);
  }
  if (element_.call<bool>("hasAttribute", val("data-tint"))) {
    const val property = Attribute(element_, "data-tint-property");
    image_ = std::make_unique<PageImage>(element_, filters, document["documentElement"],
                                         property.isNull() ? val::undefined() : property);
  }
  if (const val trigger = Attribute(element_, "data-animation"); !trigger.isNull()) {
    animator_ = std::make_unique<PageAnimator>(element_, trigger.as<std::string>());
  }
  if (!name_.empty()) {
    tab_ = document.call<val>("querySelector", val("[role=tab][aria-controls=\"" + name_ + "\"]"));
  }
}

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
