#pragma once

#include <emscripten/val.h>

#include <optional>
#include <vector>

#include "screen/Localisation.h"

namespace muse {
class DebugLog;
}

namespace muse::web {

struct Translation;

// Shows the page's fixed captions in one language: every element whose data-caption names a
// caption takes its text in that language, and the root's lang follows. The page comes with its
// captions in the language its lang names, so that language is not written again, and the
// captioned elements are only collected, once, when another language is first shown.
class PageLocalisation : public Localisation {
 public:
  // A caption name no translation file has is written to `log` when the elements are collected.
  PageLocalisation(emscripten::val document, DebugLog* log);

  void SetLanguage(std::string_view language) override;
  // From the tables of the translation files; the source text for a caption they lack.
  std::string_view Caption(const CaptionKey& key) override;

 private:
  struct Captioned {
    emscripten::val element;
    const Translation* caption;
  };

  void Collect();

  emscripten::val document_;
  emscripten::val root_;
  DebugLog* log_;
  std::optional<std::vector<Captioned>> captioned_;
  // Whether the captions show French, while that is known.
  std::optional<bool> french_;
};

}  // namespace muse::web
