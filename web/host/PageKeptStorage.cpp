#include "PageKeptStorage.h"

#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include "JsText.h"

namespace {

constexpr const char* kKey = "muse.kept";

}  // namespace

// The stored text, or null where nothing is stored or the browser lends no storage. (EM_JS
// functions live outside any namespace.)
EM_JS(emscripten::EM_VAL, muse_storage_load, (const char* key), {
  try {
    return Emval.toHandle(localStorage.getItem(UTF8ToString(key)));
  } catch (error) {
    console.warn("no storage for the kept results:", error.name);
    return Emval.toHandle(null);
  }
});

EM_JS(int, muse_storage_save, (const char* key, emscripten::EM_VAL text), {
  try {
    localStorage.setItem(UTF8ToString(key), Emval.toValue(text));
    return 1;
  } catch (error) {
    console.warn("the storage refused the kept results:", error.name);
    return 0;
  }
});

// Copies the stored text to a key named after the moment, one no other text holds, then drops
// the key: the copy comes first, so that a refusal leaves the text where it was.
EM_JS(int, muse_storage_move_aside, (const char* key), {
  try {
    const name = UTF8ToString(key);
    const stamp = name + ".unreadable-" + new Date().toISOString();
    let aside = stamp;
    for (let n = 2; localStorage.getItem(aside) != null; ++n) aside = stamp + "-" + n;
    localStorage.setItem(aside, localStorage.getItem(name));
    localStorage.removeItem(name);
    console.warn("the kept results could not be read; moved to", aside);
    return 1;
  } catch (error) {
    console.warn("the kept results could not be moved aside:", error.name);
    return 0;
  }
});

namespace muse::web {

KeptStorage::Loaded PageKeptStorage::Load(std::string& text) {
  const emscripten::val stored = emscripten::val::take_ownership(muse_storage_load(kKey));
  if (!stored.isString()) return Loaded::Nothing;
  text = stored.as<std::string>();
  return Loaded::Text;
}

bool PageKeptStorage::Save(std::string_view text) {
  const emscripten::val value = JsText(text);
  return muse_storage_save(kKey, value.as_handle()) != 0;
}

bool PageKeptStorage::MoveAside() { return muse_storage_move_aside(kKey) != 0; }

}  // namespace muse::web
