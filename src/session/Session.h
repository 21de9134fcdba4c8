#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "generation/Field.h"
#include "screen/Clipboard.h"
#include "session/History.h"
#include "session/Results.h"

namespace muse {

class AnimationController;
class FaultLog;
class Generator;
class Localisation;

// What a game master does with a result beyond drawing it: redraws one field, walks back and
// forward through each card's last results, and copies the open card out as text. It reads and
// writes the generator's selection fields and shows them through the generator's labels, in
// the store's language; the generator's references lead it to the store and the navigation.
// A result drawn by the generator's own operations since the session last looked is taken as
// the newest entry when the session next walks or redraws that card.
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
  // The generator's `Generate`, then the renewed result as a new entry of the open card.
  void Generate();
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
  // The clipboard's answer. Only the latest copy's is shown, once: an earlier copy's text is no
  // longer the one a paste would give.
  void OnCopied(std::uint32_t copy, bool placed) override;
  // The open card as plain text in the current language: the name, then one line per field
  // with its caption. Built into a buffer the next call reuses; empty when no card is open.
  std::string_view CopyText();

 private:
  bool Wired(const char* otherwise);
  std::optional<Card> OpenCard() const;
  void ShowCard(Card card);
  void Glow(Field field);
  void Record(Card card);
  bool Unrecorded(Card card) const;
  void Walk(bool back);
  bool CanWalk(bool back) const;
  void AppendLine(std::string_view caption, std::string_view text, bool french);

  using CardHistory = History<Result, kHistoryLength>;
  CardHistory& HistoryOf(Card card) { return histories_[static_cast<std::size_t>(card)]; }
  const CardHistory& HistoryOf(Card card) const {
    return histories_[static_cast<std::size_t>(card)];
  }

  std::array<CardHistory, 3> histories_;
  // Kept between operations so that, once warm, none of them allocates.
  std::string text_;
  std::string copy_;
  // The number of the latest copy, and whether the clipboard has yet to answer it.
  std::uint32_t copies_ = 0;
  bool awaitingCopy_ = false;
};

}  // namespace muse
