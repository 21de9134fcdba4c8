/*
 * Writes each debug line to the browser console as a JavaScript string.
 */
#include "ConsoleLog.h"

#include <emscripten/val.h>

#include "JsText.h"

namespace muse::web {

void ConsoleLog::Line(std::string_view line) {
  emscripten::val::global("console").call<void>("log", JsText(line));
}

}  // namespace muse::web
