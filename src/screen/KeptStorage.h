#pragma once

#include <string>
#include <string_view>

namespace muse {

// Where the device holds the kept results: one text, read at start-up and replaced whole.
class KeptStorage {
 public:
  enum class Loaded {
    // Nothing was ever stored.
    Nothing,
    Text,
    // Something is stored that cannot be read at all.
    Unreadable,
  };

  virtual ~KeptStorage() = default;

  // Reads the stored text into `text`.
  virtual Loaded Load(std::string& text) = 0;
  // Replaces the stored text by `text` at once; false, with the previous text still stored, when
  // the storage refused it, full or denied.
  virtual bool Save(std::string_view text) = 0;
  // Moves what is stored aside, kept but no longer read, so that the next `Save` cannot overwrite
  // it; false when it could not.
  virtual bool MoveAside() = 0;
};

}  // namespace muse
