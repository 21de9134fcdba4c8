#pragma once

#include <cstddef>
#include <string>

#include "session/KeptResults.h"

namespace muse {

class AnimationController;
class FaultLog;
class KeptStorage;
class NPCGenerator;

// The kept results as the device holds them: the list is always what storage last took, and
// the notice tells the screen what became of each change.
class KeptShelf {
 public:
  KeptShelf();

  KeptStorage* storage = nullptr;
  AnimationController* notice = nullptr;
  FaultLog* faults = nullptr;

  // Reads what storage holds, its indices checked against `store`'s tables. What cannot be read
  // is moved aside, never overwritten, and the list starts empty: "keptUnreadable".
  void Load(const NPCGenerator& store);
  // Keeps `result` as the newest entry and stores the list: "kept", or "oldestDropped" when the
  // oldest had to go. Where storage refuses, the list stays as it was: "storageRefused".
  void Keep(const CardResult& result);
  // Removes the entry at `position` and stores the list; as `Keep` where storage refuses.
  void Remove(std::size_t position);

  const KeptResults& Results() const { return kept_; }

  // Says, in the one line of `notice`, what became of the kept results or of a link.
  void Notify(std::string_view trigger);

 private:
  // Stores `kept_`, or puts `before` back where it cannot.
  bool Store(const KeptResults& before);

  KeptResults kept_;
  // Set when what storage held could not be moved aside: nothing is stored over it.
  bool stuck_ = false;
  // Kept between operations so that, once warm, storing allocates nothing.
  std::string text_;
};

}  // namespace muse
