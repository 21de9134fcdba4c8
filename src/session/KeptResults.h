#pragma once

#include <array>
#include <cstddef>

#include "session/Results.h"

namespace muse {

// What keeping a result did to the list.
enum class KeepOutcome {
  Added,
  // It was kept already, and is now the newest entry.
  MovedToTop,
  // The list was full: the oldest entry went to make room for it.
  DroppedOldest,
};

// The results a game master keeps on the device, newest first, at most `kCapacity` of them;
// each at most once. Held in place, so that no keep or removal allocates.
class KeptResults {
 public:
  static constexpr std::size_t kCapacity = 500;

  // Makes `result` the newest entry.
  KeepOutcome Keep(const CardResult& result);
  // Removes the entry at `position`, 0 being the newest; false when there is none.
  bool Remove(std::size_t position);
  void Clear() { size_ = 0; }

  std::size_t Size() const { return size_; }
  // The entry at `position`, 0 being the newest; nullptr past the oldest.
  const CardResult* At(std::size_t position) const {
    return position < size_ ? &entries_[position] : nullptr;
  }

 private:
  std::array<CardResult, kCapacity> entries_{};
  std::size_t size_ = 0;
};

}  // namespace muse
