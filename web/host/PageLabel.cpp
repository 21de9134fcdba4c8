#include "PageLabel.h"

#include "JsText.h"

namespace muse::web {

void PageLabel::SetText(std::string_view text) { element_.set("textContent", JsText(text)); }

}  // namespace muse::web
