#pragma once

#include "screen/KeptStorage.h"

namespace muse::web {

// The kept results under one key of the page's localStorage. A storage the browser refuses (a
// private window, storage turned off) holds nothing and takes nothing, and one that is full
// takes nothing: each reason goes to the console as a warning. What cannot be read is moved to
// a key of its own beside it, never overwritten.
class PageKeptStorage : public KeptStorage {
 public:
  Loaded Load(std::string& text) override;
  bool Save(std::string_view text) override;
  bool MoveAside() override;
};

}  // namespace muse::web
