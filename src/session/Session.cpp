/*
 * Carries out what a user does with drawn results. Generating, redrawing, walking and opening
 * share one path: they record what the generator already holds for the card, change its selection
 * and show it, and a newly drawn or opened result is then recorded too. The histories keep a
 * card's indices, not its text, so an old result is shown in whatever language is current. Copies
 * leave through one numbered request that the clipboard answers in OnCopied. Texts and links are
 * built in member buffers, so a returned view lasts only until its buffer is next rebuilt.
 */
#include "session/Session.h"

#include "content/NPCGenerator.h"
#include "generation/Draw.h"
#include "generation/NavigationManager.h"
#include "generation/ResultText.h"
#include "screen/AnimationController.h"
#include "screen/FaultLog.h"
#include "screen/Localisation.h"
#include "session/CaptionSeparator.h"

namespace muse {
namespace {

// Long enough for any name or item of the tables, for any card's copy text, and for a link
// after any address a build would give.
constexpr std::size_t kTextCapacity = 128;
constexpr std::size_t kCopyCapacity = 1024;
constexpr std::size_t kLinkCapacity = 512;

}  // namespace

Session::Session() {
  text_.reserve(kTextCapacity);
  copy_.reserve(kCopyCapacity);
  link_.reserve(kLinkCapacity);
}

void Session::OnStart() {
  if (!Wired("no result to keep")) return;
  for (Card card : kCards) Record(card);
}

void Session::Generate() {
  if (generator == nullptr) {
    Report(faults, "Session.generator is not wired: nothing to generate");
    return;
  }
  // The store is tested here without Wired, so that a generator without one still runs its own
  // Generate; the missing store is reported afterwards.
  const auto card = generator->NPCGenerator != nullptr ? OpenCard() : std::nullopt;
  if (card) Record(*card);  // as in Redraw
  if (card && AnyLocked(*card)) {
    GenerateUnlocked(*card);
    generator->MakeGlow();
  } else {
    generator->Generate();
  }
  if (!Wired("no result to keep")) return;
  // With every field of the card locked nothing was drawn, so the result equals the current entry
  // and Record adds none.
  if (const auto open = OpenCard()) Record(*open);
}

void Session::ToggleLock(Field field) {
  if (!Lockable(field)) {
    Report(faults, "only the character's fields lock, not " + std::string(LabelName(field)));
    return;
  }
  bool& locked = locked_[static_cast<std::size_t>(field)];
  locked = !locked;
}

// ToggleLock refuses fields outside the character's card, so for the other cards this is false and
// Generate takes the generator's own path.
bool Session::AnyLocked(Card card) const {
  for (const FieldInfo& field : kFieldTable) {
    if (field.card == card && Locked(field.field)) return true;
  }
  return false;
}

// As the generator's own generation of a card, the locked fields left out.
void Session::GenerateUnlocked(Card card) {
  for (const FieldInfo& field : kFieldTable) {
    // The order of kFieldTable is the order of the draws. A failed draw stops the condition before
    // ShowField, so that field's label stays as it was.
    if (field.card == card && !Locked(field.field) && DrawField(field, *generator, faults)) {
      ShowField(field, *generator, faults, text_);
    }
  }
}

// Works on the card that owns the field, whichever card is open, and does not ask whether the
// field is locked.
void Session::Redraw(Field field) {
  if (!Wired("nothing to redraw")) return;
  // A result the generator drew on its own is kept before the redraw changes it.
  Record(CardOf(field));
  const FieldInfo& info = InfoOf(field);
  if (!DrawField(info, *generator, faults)) return;
  ShowField(info, *generator, faults, text_);
  Glow(field);
  Record(CardOf(field));
}

void Session::Back() { Walk(true); }
void Session::Forward() { Walk(false); }
bool Session::CanGoBack() const { return CanWalk(true); }
bool Session::CanGoForward() const { return CanWalk(false); }

void Session::Copy() { CopyOut(CopyText(), names::kCopiedTrigger); }

void Session::CopyKept(std::size_t position) {
  if (const CardResult* result = kept.Results().At(position)) {
    CopyOut(TextOf(*result), names::kCopiedTrigger);
  }
}

void Session::CopyLink(const CardResult& result, std::string_view address) {
  CopyOut(LinkTo(result, address), names::kLinkCopiedTrigger);
}

void Session::CopyOut(std::string_view text, std::string_view confirmation) {
  // An empty text leaves a pending copy alone, so the answer to an earlier one can still be shown.
  if (text.empty()) return;
  if (clipboard == nullptr) {
    Report(faults, "Session.clipboard is not wired: nothing is copied");
    return;
  }
  // The flag, trigger and number are set before SetText runs, so that an answer given from within
  // that call already matches. The trigger is kept as a view, so it must outlive the answer; the
  // callers pass constants.
  awaitingCopy_ = true;
  confirmed_ = confirmation;
  clipboard->SetText(text, ++copies_, *this);
}

void Session::OnCopied(std::uint32_t copy, bool placed) {
  // If copy 5 starts before copy 4 is answered, the answer to 4 no longer equals copies_ and is
  // dropped. The answer to 5 clears the flag, so a repeated one is dropped too.
  if (!awaitingCopy_ || copy != copies_) return;
  awaitingCopy_ = false;
  if (copyConfirmation != nullptr) {
    copyConfirmation->Fire(placed ? confirmed_ : names::kCopyFailedTrigger);
  } else {
    Report(faults, "no screen object named \"CopyConfirmation\" confirms a copy");
  }
}

// The generator is tested first because the store is reached through it. `otherwise` ends the
// report with what is lost.
bool Session::Wired(const char* otherwise) {
  if (generator == nullptr) {
    Report(faults, std::string("Session.generator is not wired: ") + otherwise);
    return false;
  }
  if (generator->NPCGenerator == nullptr) {
    Report(faults, std::string("Generator.NPCGenerator is not wired: ") + otherwise);
    return false;
  }
  return true;
}

// Reads through the generator without a test, so every caller checks that pointer first.
std::optional<Card> Session::OpenCard() const {
  const NavigationManager* navigation = generator->NavigationManager;
  return navigation != nullptr ? CardOfCategory(navigation->category) : std::nullopt;
}

void Session::ShowCard(Card card) {
  for (const FieldInfo& field : kFieldTable) {
    if (field.card == card) ShowField(field, *generator, faults, text_);
  }
}

void Session::Glow(Field field) {
  AnimationController* row = rowAnimators[static_cast<std::size_t>(field)];
  if (row != nullptr) {
    row->Fire(names::kGlowTrigger);
  } else {
    Report(faults, "row \"" + std::string(RowName(field)) + "\" has no animation controller");
  }
}

// A result equal to the current entry is no new entry, so that a draw that changed nothing
// does not make Back seem to do nothing.
void Session::Record(Card card) {
  if (Unrecorded(card)) HistoryOf(card).Record(Take(*generator, card));
}

bool Session::Unrecorded(Card card) const {
  const Result* current = HistoryOf(card).Current();
  // A history without a current entry counts as unrecorded, which lets the first result in.
  return current == nullptr || *current != Take(*generator, card);
}

void Session::Walk(bool back) {
  if (!Wired("no result to show")) return;
  const auto card = OpenCard();
  if (!card) return;
  Record(*card);  // as in Redraw
  CardHistory& history = HistoryOf(*card);
  const Result* result = back ? history.Back() : history.Forward();
  if (result == nullptr) return;
  // The entry goes into the generator before the labels are written, because ShowField reads the
  // selection from there.
  Put(*generator, *card, *result);
  ShowCard(*card);
}

bool Session::CanWalk(bool back) const {
  if (generator == nullptr) return false;
  const auto card = OpenCard();
  if (!card) return false;
  const CardHistory& history = HistoryOf(*card);
  // Answers for what Walk would do without recording anything. Walk would first add the unrecorded
  // result as the newest entry: with A in the history and B in the generator, Back leads to A and
  // Forward has nowhere to go.
  if (Unrecorded(*card)) return back && history.Size() > 0;
  return back ? history.CanGoBack() : history.CanGoForward();
}

std::string_view Session::CopyText() {
  // Cleared before the checks, so that an early return gives an empty text and not the previous
  // copy.
  copy_.clear();
  if (!Wired("nothing to copy")) return copy_;
  const auto card = OpenCard();
  if (!card) return copy_;
  return CardText(*card, *generator);
}

std::string_view Session::TextOf(const CardResult& result) {
  copy_.clear();
  if (!Wired("nothing to show")) return copy_;
  // Fits comes before Put so that the indices are known to lie within the tables. The result goes
  // into shown_, which borrows the store, so the open selection and its labels stay untouched.
  if (!Fits(*generator->NPCGenerator, result)) return copy_;
  shown_.NPCGenerator = generator->NPCGenerator;
  Put(shown_, result.card, result.indices);
  return CardText(result.card, shown_);
}

// Appends to copy_ without clearing it, which both callers do first. The indices come from
// `selection`, but the language comes from the session's own generator.
std::string_view Session::CardText(Card card, const Generator& selection) {
  if (localisation == nullptr) {
    Report(faults, "Session.localisation is not wired: copied lines have no captions");
  }
  const bool french = IsFrench(generator->NPCGenerator->language);
  for (const FieldInfo& field : kFieldTable) {
    if (field.card != card) continue;
    const auto text = FieldText(field, selection, text_);
    if (!text) continue;
    const bool captioned = field.caption && localisation != nullptr;
    AppendLine(captioned ? localisation->Caption(*field.caption) : std::string_view(), *text,
               french);
  }
  return copy_;
}

// One line, "Caption: text", or the text alone without a caption. An empty text, which a table
// fault can leave, gives no line.
void Session::AppendLine(std::string_view caption, std::string_view text, bool french) {
  if (text.empty()) return;
  // The break goes before each line but the first, so the text never ends in one.
  if (!copy_.empty()) copy_.push_back('\n');
  if (!caption.empty()) {
    copy_.append(caption);
    copy_.append(CaptionSeparator(french));
  }
  copy_.append(text);
}

std::optional<CardResult> Session::Current() const {
  if (generator == nullptr) return std::nullopt;
  const auto card = OpenCard();
  if (!card) return std::nullopt;
  return CardResult{*card, Take(*generator, *card)};
}

void Session::Keep() {
  if (const auto current = Current()) kept.Keep(*current);
}

bool Session::Open(const CardResult& result) {
  if (!Wired("nothing to open")) return false;
  // The checks come before Record, so a refused result leaves history and selection as they were.
  if (!Fits(*generator->NPCGenerator, result)) {
    Report(faults, "a result to open does not fit the tables: nothing opened");
    return false;
  }
  Record(result.card);  // as in Redraw
  Put(*generator, result.card, result.indices);
  ShowCard(result.card);
  generator->MakeGlow();
  Record(result.card);
  return true;
}

std::string_view Session::LinkTo(const CardResult& result, std::string_view address) {
  // Without a generator or store the link is marked as English.
  const bool french = generator != nullptr && generator->NPCGenerator != nullptr &&
                      IsFrench(generator->NPCGenerator->language);
  WriteLink(address, {result, french ? "fr" : "en"}, link_);
  return link_;
}

LinkReading Session::OpenLink(std::string_view link) {
  if (!Wired("no link to open")) return {};
  NPCGenerator& store = *generator->NPCGenerator;
  const LinkReading reading = ReadLink(link, store);
  if (reading.outcome != ReadOutcome::Read) return reading;
  // Any outcome but Read has returned by now, with language and selection unchanged. The language
  // switches before Open, so that the opened card is shown in the link's language.
  if (IsFrench(store.language) != IsFrench(reading.shared.language)) {
    store.language = reading.shared.language;
    store.ActualizeLanguage();
  }
  Open(reading.shared.result);
  return reading;
}

}  // namespace muse
