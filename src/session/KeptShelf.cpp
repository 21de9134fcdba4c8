/*
 * Changes the list in memory first, then stores it whole, and undoes the change where storing
 * fails. `Load` belongs before any change, as it fills the list and decides through `stuck_`
 * whether `Store` may write at all. `Keep` and `Remove` give `Store` a copy of the earlier list to
 * go back to.
 */
#include "session/KeptShelf.h"

#include "screen/AnimationController.h"
#include "screen/FaultLog.h"
#include "screen/KeptStorage.h"
#include "screen/ScreenNames.h"
#include "session/KeptFormat.h"

namespace muse {
namespace {

// Long enough for a full list of the longest entries.
constexpr std::size_t kTextCapacity = 40 * KeptResults::kCapacity;

}  // namespace

KeptShelf::KeptShelf() { text_.reserve(kTextCapacity); }

// Without a storage there is nothing to read; a keep says that nothing can be kept.
void KeptShelf::Load(const NPCGenerator& store) {
  if (storage == nullptr) return;
  const KeptStorage::Loaded loaded = storage->Load(text_);
  if (loaded == KeptStorage::Loaded::Nothing) return;
  // Another format version or an entry outside the tables counts as unreadable here, just as a
  // malformed text does.
  if (loaded == KeptStorage::Loaded::Text && ReadKept(text_, store, kept_) == ReadOutcome::Read) {
    return;
  }
  kept_.Clear();
  if (!storage->MoveAside()) {
    stuck_ = true;
    Report(faults, "the kept results could not be read nor moved aside: none is stored this run");
  }
  Notify(stuck_ ? names::kKeptStuckTrigger : names::kKeptUnreadableTrigger);
}

void KeptShelf::Keep(const CardResult& result) {
  const KeptResults before = kept_;
  const KeepOutcome outcome = kept_.Keep(result);
  // `Store` has already notified a refusal; a second trigger here would contradict it.
  if (!Store(before)) return;
  Notify(outcome == KeepOutcome::DroppedOldest ? names::kOldestDroppedTrigger
                                               : names::kKeptTrigger);
}

void KeptShelf::Remove(std::size_t position) {
  const KeptResults before = kept_;
  // A position without an entry changes nothing, so nothing is stored.
  if (kept_.Remove(position)) Store(before);
}

bool KeptShelf::Store(const KeptResults& before) {
  WriteKept(kept_, text_);
  // `stuck_` is tested before `Save`, which would otherwise replace the text that could not be
  // moved aside.
  if (storage != nullptr && !stuck_ && storage->Save(text_)) return true;
  if (storage == nullptr) Report(faults, "KeptShelf.storage is not wired: nothing is kept");
  kept_ = before;
  Notify(names::kStorageRefusedTrigger);
  return false;
}

void KeptShelf::Notify(std::string_view trigger) {
  if (notice != nullptr) {
    notice->Fire(trigger);
  } else {
    Report(faults, "no screen object named \"Notice\" says what became of the kept results or a link");
  }
}

}  // namespace muse
