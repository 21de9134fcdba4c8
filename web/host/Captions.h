#pragma once

#include <span>
#include <string_view>

namespace muse::web {

// A fixed caption of the screen in both languages, named by its source text as the Qt app's
// translations name it.
struct Translation {
  std::string_view source;
  const char* english;
  const char* french;
};

// Every caption of the app's translation files; generated from them at build time.
std::span<const Translation> Captions();

}  // namespace muse::web
