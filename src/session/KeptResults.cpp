/*
 * Keeps the entries packed at the front of a fixed array, `size_` marking their end; keeping and
 * removing shift entries to hold that.
 */
#include "session/KeptResults.h"

#include <algorithm>

namespace muse {

KeepOutcome KeptResults::Keep(const CardResult& result) {
  const auto begin = entries_.begin();
  const auto end = begin + static_cast<std::ptrdiff_t>(size_);
  if (const auto kept = std::find(begin, end, result); kept != end) {
    // Keeping C in A B C D gives C A B D.
    std::rotate(begin, kept, kept + 1);
    return KeepOutcome::MovedToTop;
  }
  const bool full = size_ == kCapacity;
  if (!full) ++size_;
  // When full, `size_` stays 500, so entry 498 moves onto 499 and the oldest is overwritten.
  std::move_backward(begin, begin + static_cast<std::ptrdiff_t>(size_ - 1),
                     begin + static_cast<std::ptrdiff_t>(size_));
  entries_.front() = result;
  return full ? KeepOutcome::DroppedOldest : KeepOutcome::Added;
}

bool KeptResults::Remove(std::size_t position) {
  if (position >= size_) return false;
  const auto begin = entries_.begin();
  std::move(begin + static_cast<std::ptrdiff_t>(position + 1),
            begin + static_cast<std::ptrdiff_t>(size_),
            begin + static_cast<std::ptrdiff_t>(position));
  --size_;
  return true;
}

}  // namespace muse
