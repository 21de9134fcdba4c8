#pragma once

#include <array>
#include <cstddef>

namespace muse {

// The last `Capacity` results of one card, oldest first, and which one is shown; walked back
// and forward as a browser walks its pages. Held in place, so that no step allocates.
template <class Result, std::size_t Capacity>
class History {
  static_assert(Capacity > 0);

 public:
  // Makes `result` the newest entry and the current one: the entries after the current one are
  // dropped, and the oldest one when the history is full.
  void Record(const Result& result) {
    if (size_ > 0) size_ = current_ + 1;
    if (size_ == Capacity) {
      oldest_ = (oldest_ + 1) % Capacity;
      --size_;
    }
    current_ = size_++;
    At(current_) = result;
  }

  bool CanGoBack() const { return current_ > 0; }
  bool CanGoForward() const { return current_ + 1 < size_; }

  // Moves to the entry before the current one and returns it; nullptr at the oldest.
  const Result* Back() { return CanGoBack() ? &At(--current_) : nullptr; }
  // Moves to the entry after the current one and returns it; nullptr at the newest.
  const Result* Forward() { return CanGoForward() ? &At(++current_) : nullptr; }

  // The entry shown, or nullptr before the first one.
  const Result* Current() const { return size_ > 0 ? &entries_[Slot(current_)] : nullptr; }
  std::size_t Size() const { return size_; }

 private:
  std::size_t Slot(std::size_t position) const { return (oldest_ + position) % Capacity; }
  Result& At(std::size_t position) { return entries_[Slot(position)]; }

  std::array<Result, Capacity> entries_{};
  std::size_t oldest_ = 0;
  std::size_t size_ = 0;
  std::size_t current_ = 0;
};

}  // namespace muse
