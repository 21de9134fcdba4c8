#include "session/Session.h"

#include "content/NPCGenerator.h"
#include "generation/Draw.h"
#include "generation/NavigationManager.h"
#include "generation/ResultText.h"
#include "screen/AnimationController.h"
#include "screen/Clipboard.h"
#include "screen/FaultLog.h"

namespace muse {
namespace {

// Long enough for any name or item of the tables, and for any card's copy text.
constexpr std::size_t kTextCapacity = 128;
constexpr std::size_t kCopyCapacity = 1024;

std::int32_t SizeOf(const auto& list) { return static_cast<std::int32_t>(list.size()); }

}  // namespace

Session::Session() {
  name_.reserve(kTextCapacity);
  item_.reserve(kTextCapacity);
  copy_.reserve(kCopyCapacity);
}

template <class Self, class Visit>
decltype(auto) Session::WithHistory(Self& self, Card card, Visit visit) {
  switch (card) {
    case Card::Item:
      return visit(self.items_, kItemSelection);
    case Card::Place:
      return visit(self.places_, kPlaceSelection);
    case Card::Character:
      break;
  }
  return visit(self.characters_, kCharacterSelection);
}

void Session::OnStart() {
  if (!Wired("no result to keep")) return;
  for (Card card : {Card::Character, Card::Item, Card::Place}) Record(card);
}

void Session::Generate() {
  if (generator == nullptr) {
    Report(faults, "Session.generator is not wired: nothing to generate");
    return;
  }
  generator->Generate();
  if (!Wired("no result to keep")) return;
  if (const auto card = OpenCard()) Record(*card);
}

void Session::Redraw(Field field) {
  if (!Wired("nothing to redraw")) return;
  // A result the generator drew on its own is kept before the redraw changes it.
  Record(CardOf(field));
  if (!Draw(field)) return;
  Show(field);
  Glow(field);
  Record(CardOf(field));
}

void Session::Back() { Walk(true); }
void Session::Forward() { Walk(false); }
bool Session::CanGoBack() const { return CanWalk(true); }
bool Session::CanGoForward() const { return CanWalk(false); }

void Session::Copy() {
  const std::string_view text = CopyText();
  if (text.empty()) return;
  if (clipboard == nullptr) {
    Report(faults, "Session.clipboard is not wired: nothing is copied");
    return;
  }
  clipboard->SetText(text);
  if (copyConfirmation != nullptr) {
    copyConfirmation->Fire(names::kCopiedTrigger);
  } else {
    Report(faults, "no screen object named \"CopyConfirmation\" confirms a copy");
  }
}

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

std::optional<Card> Session::OpenCard() const {
  const NavigationManager* navigation = generator->NavigationManager;
  return navigation != nullptr ? CardOfCategory(navigation->category) : std::nullopt;
}

// The draws of a full generation for this field alone, in its order; the selection changes
// only when every draw of the field succeeds.
bool Session::Draw(Field field) {
  Generator& g = *generator;
  const NPCGenerator& store = *g.NPCGenerator;
  const auto draw = [&](std::int32_t& index, std::int32_t min, std::int32_t max,
                        std::string_view list) {
    return DrawIndex(g.random, faults, index, min, max, list);
  };
  switch (field) {
    case Field::Name: {
      const std::int32_t parts = SizeOf(store.NamePart_List);
      Result<4> name{};
      if (!draw(name[0], 0, parts, "NamePart_List") || !draw(name[1], 0, parts, "NamePart_List") ||
          !draw(name[2], 0, parts, "NamePart_List") ||
          !draw(name[3], 2, 4, "the syllable counts")) {
        return false;
      }
      Put(g,
          SelectionFields<4>{&Generator::rand_name1, &Generator::rand_name2, &Generator::rand_name3,
                             &Generator::rand_syllab},
          name);
      return true;
    }
    case Field::Alignment:
      return draw(g.rand_align, 0, SizeOf(store.Alignment_List), "Alignment_List");
    case Field::Goal:
      return draw(g.rand_goal, 0, SizeOf(store.Goal_List), "Goal_List");
    case Field::How:
      return draw(g.rand_how, 0, SizeOf(store.How_List), "How_List");
    case Field::Particularity:
      return draw(g.rand_particularity, 0, SizeOf(store.Particularity_List), "Particularity_List");
    case Field::Magical: {
      Result<2> item{};
      const bool drewType = draw(item[0], 0, SizeOf(store.ObjectType_List), "ObjectType_List");
      const bool drewEnd = draw(item[1], 0, SizeOf(store.ObjectEnd_List), "ObjectEnd_List");
      if (drewType && drewEnd) Put(g, kItemSelection, item);
      return drewType && drewEnd;
    }
    case Field::Place:
      return draw(g.rand_place1, 0, SizeOf(store.Place_List), "Place_List");
  }
  return false;
}

void Session::Show(Field field) {
  const Generator& g = *generator;
  const NPCGenerator& store = *g.NPCGenerator;
  const std::string_view language = store.language;
  switch (field) {
    case Field::Name:
      ShowName(faults, g.NPCname, store.NamePart_List, g.rand_name1, g.rand_name2, g.rand_name3,
               g.rand_syllab, name_);
      break;
    case Field::Alignment:
      ShowEntry(faults, g.alignment, names::kAlignment, store.Alignment_List, g.rand_align,
                "Alignment_List", language);
      break;
    case Field::Goal:
      ShowEntry(faults, g.goal, names::kGoal, store.Goal_List, g.rand_goal, "Goal_List", language);
      break;
    case Field::How:
      ShowEntry(faults, g.how, names::kHow, store.How_List, g.rand_how, "How_List", language);
      break;
    case Field::Particularity:
      ShowEntry(faults, g.particularity, names::kParticularity, store.Particularity_List,
                g.rand_particularity, "Particularity_List", language);
      break;
    case Field::Magical:
      ShowItem(faults, g.magical, store.ObjectType_List, store.ObjectEnd_List, g.rand_magicalType,
               g.rand_magicalEnd, language, item_);
      break;
    case Field::Place:
      ShowEntry(faults, g.place, names::kPlace, store.Place_List, g.rand_place1, "Place_List",
                language);
      break;
  }
}

void Session::ShowCard(Card card) {
  for (Field field : kFields) {
    if (CardOf(field) == card) Show(field);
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
  if (!Unrecorded(card)) return;
  WithHistory(*this, card, [this](auto& history, const auto& selection) {
    history.Record(Take(*generator, selection));
  });
}

bool Session::Unrecorded(Card card) const {
  return WithHistory(*this, card, [this](const auto& history, const auto& selection) {
    const auto* current = history.Current();
    return current == nullptr || *current != Take(*generator, selection);
  });
}

void Session::Walk(bool back) {
  if (!Wired("no result to show")) return;
  const auto card = OpenCard();
  if (!card) return;
  Record(*card);  // as in Redraw
  const bool moved = WithHistory(*this, *card, [this, back](auto& history, const auto& selection) {
    const auto* result = back ? history.Back() : history.Forward();
    if (result != nullptr) Put(*generator, selection, *result);
    return result != nullptr;
  });
  if (moved) ShowCard(*card);
}

bool Session::CanWalk(bool back) const {
  if (generator == nullptr) return false;
  const auto card = OpenCard();
  if (!card) return false;
  const bool unrecorded = Unrecorded(*card);
  return WithHistory(*this, *card, [back, unrecorded](const auto& history, const auto&) {
    if (unrecorded) return back && history.Size() > 0;
    return back ? history.CanGoBack() : history.CanGoForward();
  });
}

}  // namespace muse
