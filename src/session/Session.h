#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "generation/Field.h"
#include "generation/Generator.h"
#include "screen/Clipboard.h"
#include "session/History.h"
#include "session/KeptShelf.h"
#include "session/Link.h"
#include "session/Results.h"

namespace muse {

class AnimationController;
class FaultLog;
class Localisation;

// What a game master does with a result beyond drawing it: redraws one field, locks the
// character's fields against Generate, walks back and forward through each card's last results,
// copies the open card out as text, keeps results and makes links to them. It reads and
// writes the generator's selection fields and shows them through the generator's labels, in
// the store's language; the generator's references lead it to the store and the navigation.
// A result drawn by the generator's own operations since the session last looked is taken as
// the newest entry when the session next generates, walks, redraws or opens on that card.
class Session : public CopyListener {
 public:
  static constexpr std::size_t kHistoryLength = 50;

  Session();

  ::muse::Generator* generator = nullptr;
  Clipboard* clipboard = nullptr;
  // Captions the copied lines, in the language the screen shows.
  Localisation* localisation = nullptr;
  // The animation of each field's row, in the order of `kFields`; it plays "glow" on a redraw.
  std::array<AnimationController*, kFields.size()> rowAnimators{};
  // Plays "copied" once the clipboard took a card's text, "copyFailed" once it refused it.
  AnimationController* copyConfirmation = nullptr;
  FaultLog* faults = nullptr;

  // Makes the start-up result the first entry of every card.
  void OnStart();
  // The generator's `Generate`, then the renewed result as a new entry of the open card. With a
  // field of the open card locked, the session draws the others itself: each unlocked field
  // takes the same draws, in the same order, as in the generator's `Generate`, and a locked
  // field is not drawn at all, so its list is not even asked for its size; then it glows.
  void Generate();
  // Whether `field` can be locked: the character's fields can.
  static constexpr bool Lockable(Field field) { return CardOf(field) == Card::Character; }
  // Locks `field` against Generate, or unlocks it. The locks belong to the card, not to a result:
  // walking, switching language and changing tabs keep them; a redraw still draws its field.
  // A field that cannot be locked is reported and stays unlocked.
  void ToggleLock(Field field);
  bool Locked(Field field) const { return locked_[static_cast<std::size_t>(field)]; }
  // Draws `field` alone, as a full generation draws it, shows it and glows its row; the result
  // becomes a new entry of the field's card. Nothing changes when the draw fails.
  void Redraw(Field field);
  // Shows the open card's previous or next result again, in the current language; at either
  // end nothing happens.
  void Back();
  void Forward();
  // Whether Back or Forward would show another result.
  bool CanGoBack() const;
  bool CanGoForward() const;
  // Puts `CopyText` on the clipboard; its answer plays "copied" or "copyFailed".
  void Copy();
  // Puts the kept result at `position` on the clipboard as `TextOf` gives it, as `Copy` does.
  void CopyKept(std::size_t position);
  // Puts the link to `result` after `address` on the clipboard; its answer plays "linkCopied"
  // or "copyFailed".
  void CopyLink(const CardResult& result, std::string_view address);
  // The clipboard's answer. Only the latest copy's is shown, once: an earlier copy's text is no
  // longer the one a paste would give.
  void OnCopied(std::uint32_t copy, bool placed) override;
  // The open card as plain text in the current language: the name, then one line per field
  // with its caption. Built into a buffer the next call reuses; empty when no card is open.
  std::string_view CopyText();
  // `result` as `CopyText` gives a card, whichever card is open; empty when it does not fit the
  // tables. Built into the same buffer.
  std::string_view TextOf(const CardResult& result);

  // The open card's result as it is shown; nothing when no card is open.
  std::optional<CardResult> Current() const;
  // Keeps `Current` as the newest of `kept`, stored on the device; nothing when no card is open.
  void Keep();
  // Makes `result` its card's current result, shown in the current language, as a new entry of
  // the card's history, and glows. False, with nothing changed, when it does not fit the tables.
  bool Open(const CardResult& result);
  // The link to `result` in the current language, after `address`. Built into a buffer the next
  // call reuses.
  std::string_view LinkTo(const CardResult& result, std::string_view address);
  // Reads `link` and, when it reads, opens its result in its language.
  LinkReading OpenLink(std::string_view link);

  KeptShelf kept;

 private:
  bool Wired(const char* otherwise);
  std::optional<Card> OpenCard() const;
  void ShowCard(Card card);
  void Glow(Field field);
  void Record(Card card);
  bool Unrecorded(Card card) const;
  bool AnyLocked(Card card) const;
  void GenerateUnlocked(Card card);
  void Walk(bool back);
  bool CanWalk(bool back) const;
  void CopyOut(std::string_view text, std::string_view confirmation);
  std::string_view CardText(Card card, const Generator& selection);
  void AppendLine(std::string_view caption, std::string_view text, bool french);

  using CardHistory = History<Result, kHistoryLength>;
  CardHistory& HistoryOf(Card card) { return histories_[static_cast<std::size_t>(card)]; }
  const CardHistory& HistoryOf(Card card) const {
    return histories_[static_cast<std::size_t>(card)];
  }

  std::array<CardHistory, kCards.size()> histories_;
  std::array<bool, kFields.size()> locked_{};
  // Kept between operations so that, once warm, none of them allocates.
  std::string text_;
  std::string copy_;
  std::string link_;
  // The number of the latest copy, and whether the clipboard has yet to answer it.
  std::uint32_t copies_ = 0;
  bool awaitingCopy_ = false;
  // The trigger that confirms the latest copy once the clipboard took it.
  std::string_view confirmed_;
  // Holds a result that is not the generator's, such as a kept one, for its text.
  ::muse::Generator shown_;
};

}  // namespace muse
