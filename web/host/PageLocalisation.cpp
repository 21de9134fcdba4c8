#include "PageLocalisation.h"

#include <algorithm>
#include <string>

#include "Captions.h"
#include "JsText.h"
#include "screen/DebugLog.h"
#include "screen/ScreenNames.h"

namespace muse::web {

using emscripten::val;

PageLocalisation::PageLocalisation(val document, DebugLog* log)
    : document_(std::move(document)), root_(document_["documentElement"]), log_(log) {
  const val lang = root_["lang"];
  if (lang.strictlyEquals(val("en"))) french_ = false;
  if (lang.strictlyEquals(val("fr"))) french_ = true;
}

void PageLocalisation::Collect() {
  const val elements = document_.call<val>("querySelectorAll", val("[data-caption]"));
  const int count = elements["length"].as<int>();
  const auto captions = Captions();
  captioned_.emplace();
  for (int i = 0; i < count; ++i) {
    val element = elements[i];
    const auto source = element.call<val>("getAttribute", val("data-caption")).as<std::string>();
    const auto found = std::find_if(captions.begin(), captions.end(), [&](const Caption& caption) {
      return caption.source == source;
    });
    if (found != captions.end()) {
      captioned_->push_back({std::move(element), &*found});
    } else if (log_ != nullptr) {
      log_->Line("the page's caption \"" + source + "\" is in no translation file");
    }
  }
}

// Any name but French shows English, as the Qt app's translator does.
void PageLocalisation::SetLanguage(std::string_view language) {
  const bool french = language == names::kFrench;
  if (french_ == french) return;
  french_ = french;
  if (!captioned_) Collect();
  root_.set("lang", val(french ? "fr" : "en"));
  for (Captioned& captioned : *captioned_) {
    captioned.element.set("textContent",
                          JsText(french ? captioned.caption->french : captioned.caption->english));
  }
}

}  // namespace muse::web
