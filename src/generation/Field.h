#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "content/NPCGenerator.h"
#include "generation/Generator.h"
#include "screen/Localisation.h"
#include "screen/ScreenNames.h"

namespace muse {

// One row of a result card, drawn, shown, redrawn and copied on its own.
enum class Field { Name, Alignment, Goal, How, Particularity, Magical, Place };

// The three cards, one per category of the navigation.
enum class Card { Character, Item, Place };

// How a field's text is made from its indices: a name from syllables and their count, an
// entry of one table, or an item's type and ending joined.
enum class Shape { Name, Entry, Item };

// A list of the store, whatever its record type: its name in faults, its size and the text of
// one entry, which the caller has checked is there.
struct StoreList {
  std::string_view name;
  std::size_t (*size)(const NPCGenerator& store);
  std::string_view (*text)(const NPCGenerator& store, std::size_t index, std::string_view language);
};

template <auto List>
constexpr StoreList ListOf(std::string_view name) {
  return {name, [](const NPCGenerator& store) { return (store.*List).size(); },
          [](const NPCGenerator& store, std::size_t index, std::string_view language) {
            const auto& entry = (store.*List)[index];
            if constexpr (std::is_same_v<std::decay_t<decltype(entry)>, std::string>) {
              return std::string_view(entry);  // a syllable, the same in every language
            } else {
              return InLanguage(entry, language);
            }
          }};
}

inline constexpr StoreList kNameParts = ListOf<&NPCGenerator::NamePart_List>("NamePart_List");
inline constexpr StoreList kAlignments = ListOf<&NPCGenerator::Alignment_List>("Alignment_List");
inline constexpr StoreList kGoals = ListOf<&NPCGenerator::Goal_List>("Goal_List");
inline constexpr StoreList kHows = ListOf<&NPCGenerator::How_List>("How_List");
inline constexpr StoreList kParticularities =
    ListOf<&NPCGenerator::Particularity_List>("Particularity_List");
inline constexpr StoreList kObjectTypes = ListOf<&NPCGenerator::ObjectType_List>("ObjectType_List");
inline constexpr StoreList kObjectEnds = ListOf<&NPCGenerator::ObjectEnd_List>("ObjectEnd_List");
inline constexpr StoreList kPlaces = ListOf<&NPCGenerator::Place_List>("Place_List");
// A name's count of syllables is drawn as an index is, from [2, 4); it has no text.
inline constexpr StoreList kSyllableCounts{
    "the syllable counts", [](const NPCGenerator&) -> std::size_t { return 4; }, nullptr};

// One index of the selection, drawn from [min, the size of its list).
struct SelectionIndex {
  std::int32_t Generator::*member;
  const StoreList* list;
  std::int32_t min = 0;
};

// Everything the core knows of one field.
struct FieldInfo {
  Field field;
  Card card;
  Shape shape;
  // The name of the label that shows it, and the generator's field that holds that label.
  std::string_view label;
  TextLabel* Generator::*shownIn;
  // The name of the row that shows it and redraws it when tapped.
  std::string_view row;
  // Its indices, in the order they are drawn.
  std::span<const SelectionIndex> indices;
  // The caption of its row, which the host's localisation translates; the name has none.
  std::optional<CaptionKey> caption;
};

namespace field_indices {
inline constexpr SelectionIndex kName[]{{&Generator::rand_name1, &kNameParts},
                                        {&Generator::rand_name2, &kNameParts},
                                        {&Generator::rand_name3, &kNameParts},
                                        {&Generator::rand_syllab, &kSyllableCounts, 2}};
inline constexpr SelectionIndex kAlignment[]{{&Generator::rand_align, &kAlignments}};
inline constexpr SelectionIndex kGoal[]{{&Generator::rand_goal, &kGoals}};
inline constexpr SelectionIndex kHow[]{{&Generator::rand_how, &kHows}};
inline constexpr SelectionIndex kParticularity[]{
    {&Generator::rand_particularity, &kParticularities}};
inline constexpr SelectionIndex kMagical[]{{&Generator::rand_magicalType, &kObjectTypes},
                                           {&Generator::rand_magicalEnd, &kObjectEnds}};
inline constexpr SelectionIndex kPlace[]{{&Generator::rand_place1, &kPlaces}};
}  // namespace field_indices

// Every field once, in the order the cards show them and a full generation draws them.
inline constexpr std::array kFieldTable{
    FieldInfo{Field::Name, Card::Character, Shape::Name, names::kNPCname, &Generator::NPCname,
              names::kNPCnameRow, field_indices::kName, std::nullopt},
    FieldInfo{Field::Alignment, Card::Character, Shape::Entry, names::kAlignment,
              &Generator::alignment, names::kAlignmentRow, field_indices::kAlignment,
              CaptionKey{"NpcPanel", "Alignment"}},
    FieldInfo{Field::Goal, Card::Character, Shape::Entry, names::kGoal, &Generator::goal,
              names::kGoalRow, field_indices::kGoal, CaptionKey{"NpcPanel", "Goal"}},
    FieldInfo{Field::How, Card::Character, Shape::Entry, names::kHow, &Generator::how,
              names::kHowRow, field_indices::kHow, CaptionKey{"NpcPanel", "How"}},
    FieldInfo{Field::Particularity, Card::Character, Shape::Entry, names::kParticularity,
              &Generator::particularity, names::kParticularityRow, field_indices::kParticularity,
              CaptionKey{"NpcPanel", "Particularity"}},
    FieldInfo{Field::Magical, Card::Item, Shape::Item, names::kMagical, &Generator::magical,
              names::kMagicalRow, field_indices::kMagical, CaptionKey{"Headlines", "Magic item"}},
    FieldInfo{Field::Place, Card::Place, Shape::Entry, names::kPlace, &Generator::place,
              names::kPlaceRow, field_indices::kPlace, CaptionKey{"Headlines", "Place to visit"}},
};

// The most indices one field holds: the name's.
inline constexpr std::size_t kMostFieldIndices = [] {
  std::size_t most = 0;
  for (const FieldInfo& field : kFieldTable) {
    most = field.indices.size() > most ? field.indices.size() : most;
  }
  return most;
}();

inline constexpr auto kFields = [] {
  std::array<Field, kFieldTable.size()> fields{};
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = kFieldTable[i].field;
  return fields;
}();

constexpr const FieldInfo& InfoOf(Field field) {
  return kFieldTable[static_cast<std::size_t>(field)];
}
static_assert([] {
  for (std::size_t i = 0; i < kFieldTable.size(); ++i) {
    if (kFieldTable[i].field != static_cast<Field>(i)) return false;
  }
  return true;
}());

constexpr std::string_view LabelName(Field field) { return InfoOf(field).label; }
constexpr std::string_view RowName(Field field) { return InfoOf(field).row; }
constexpr Card CardOf(Field field) { return InfoOf(field).card; }

// The field whose label is named `name`, if there is one.
constexpr std::optional<Field> FieldOfLabel(std::string_view name) {
  for (const FieldInfo& info : kFieldTable) {
    if (info.label == name) return info.field;
  }
  return std::nullopt;
}

// Each card with the navigation's `category` text that names it, in the order of `Card`.
struct CardInfo {
  Card card;
  std::string_view category;
};

inline constexpr std::array kCardTable{CardInfo{Card::Character, "NPC"},
                                       CardInfo{Card::Item, "magical"},
                                       CardInfo{Card::Place, "place"}};

inline constexpr auto kCards = [] {
  std::array<Card, kCardTable.size()> cards{};
  for (std::size_t i = 0; i < cards.size(); ++i) cards[i] = kCardTable[i].card;
  return cards;
}();

static_assert([] {
  for (std::size_t i = 0; i < kCardTable.size(); ++i) {
    if (kCardTable[i].card != static_cast<Card>(i)) return false;
  }
  return true;
}());

constexpr std::string_view CategoryOf(Card card) {
  return kCardTable[static_cast<std::size_t>(card)].category;
}

// The card of the navigation's `category` text, if it names one.
constexpr std::optional<Card> CardOfCategory(std::string_view category) {
  for (const CardInfo& info : kCardTable) {
    if (info.category == category) return info.card;
  }
  return std::nullopt;
}

}  // namespace muse
