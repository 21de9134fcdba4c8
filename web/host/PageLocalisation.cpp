/*
 * Switches the page's captioned elements between English and French and looks up single captions.
 * The constructor reads which language the page already shows; the first SetLanguage that differs
 * from it collects the elements, and later changes rewrite the same list. Find serves both uses,
 * searching the translations by source text.
 */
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
  // With any other lang, such as "en-GB", french_ stays empty.
  const val lang = root_["lang"];
  if (lang.strictlyEquals(val("en"))) french_ = false;
  if (lang.strictlyEquals(val("fr"))) french_ = true;
}

namespace {

const Translation* Find(std::string_view source) {
  const auto captions = Captions();
  const auto found =
      std::find_if(captions.begin(), captions.end(),
                   [&](const Translation& caption) { return caption.source == source; });
  // The pointer is kept in captioned_, so the table behind Captions() must outlive this call.
  return found != captions.end() ? &*found : nullptr;
}

}  // namespace

void PageLocalisation::Collect() {
  const val elements = document_.call<val>("querySelectorAll", val("[data-caption]"));
  const int count = elements["length"].as<int>();
  // Set before the loop, so that a page without captions holds an empty list and is not searched
  // again.
  captioned_.emplace();
  for (int i = 0; i < count; ++i) {
    val element = elements[i];
    const auto source = element.call<val>("getAttribute", val("data-caption")).as<std::string>();
    if (const Translation* caption = Find(source)) {
      captioned_->push_back({std::move(element), caption});
    } else if (log_ != nullptr) {
      log_->Line("the page's caption \"" + source + "\" is in no translation file");
    }
  }
}

// Any name but French shows English, as the Qt app's translator does.
void PageLocalisation::SetLanguage(std::string_view language) {
  const bool french = language == names::kFrench;
  // An empty french_ equals neither value, so the first call then writes the captions even for
  // English.
  if (french_ == french) return;
  french_ = french;
  if (!captioned_) Collect();
  root_.set("lang", val(french ? "fr" : "en"));
  for (Captioned& captioned : *captioned_) {
    captioned.element.set("textContent",
                          JsText(french ? captioned.caption->french : captioned.caption->english));
  }
}

std::string_view PageLocalisation::Caption(const CaptionKey& key) {
  const Translation* caption = Find(key.source);
  if (caption == nullptr) return key.source;
  return french_.value_or(false) ? caption->french : caption->english;
}

}  // namespace muse::web
