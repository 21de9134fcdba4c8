#include "PageLocalisation.h"

#include <algorithm>
#include <string>

#include "Captions.h"
#include "JsText.h"
#include "screen/DebugLog.h"
#include "screen/ScreenNames.h"

namespace muse::web {

using emscripten::val;

PageLocalisation::PageLocalisation(const val& document, DebugLog* log)
    : root_(document["documentElement"]) {
  const val lang = root_["lang"];
  if (lang.strictlyEquals(val("en"))) french_ = false;
  if (lang.strictlyEquals(val("fr"))) french_ = true;
  const val elements = document.call<val>("querySelectorAll", val("[data-caption]"));
  const int count = elements["length"].as<int>();
  const auto captions = Captions();
  for (int i = 0; i < count; ++i) {
    val element = elements[i];
    const auto source = element.call<val>("getAttribute", val("data-caption")).as<std::string>();
    const auto found = std::find_if(captions.begin(), captions.end(), [&](const Caption& caption) {
      return caption.source == source;
    });
    if (found != captions.end()) {
      captioned_.push_back({std::move(element), &*found});
    } else if (log != nullptr) {
      log->Line("the page's caption \"" + source + "\" is in no translation file");
    }
  }
}

// Any name but French shows English, as the Qt app's translator does.
void PageLocalisation::SetLanguage(std::string_view language) {
  const bool french = language == names::kFrench;
  if (french_ == french) return;
  french_ = french;
  root_.set("lang", val(french ? "fr" : "en"));
  for (Captioned& captioned : captioned_) {
    captioned.element.set("textContent",
                          JsText(french ? captioned.caption->french : captioned.caption->english));
  }
}

}  // namespace muse::web
