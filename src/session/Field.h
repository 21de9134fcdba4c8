#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "screen/ScreenNames.h"

namespace muse {

// One row of a result card, redrawn on its own.
enum class Field { Name, Alignment, Goal, How, Particularity, Magical, Place };

// The three cards, one per category of the navigation.
enum class Card { Character, Item, Place };

// Every field, in the order the cards show them.
inline constexpr std::array kFields{Field::Name,          Field::Alignment, Field::Goal, Field::How,
                                    Field::Particularity, Field::Magical,   Field::Place};

// The name of the label that shows `field`.
constexpr std::string_view LabelName(Field field) {
  constexpr std::array labels{names::kNPCname,       names::kAlignment, names::kGoal, names::kHow,
                              names::kParticularity, names::kMagical,   names::kPlace};
  return labels[static_cast<std::size_t>(field)];
}

// The name of the row that shows `field` and redraws it when tapped.
constexpr std::string_view RowName(Field field) {
  constexpr std::array rows{names::kNPCnameRow, names::kAlignmentRow,     names::kGoalRow,
                            names::kHowRow,     names::kParticularityRow, names::kMagicalRow,
                            names::kPlaceRow};
  return rows[static_cast<std::size_t>(field)];
}

// The field whose label is named `name`, if there is one.
constexpr std::optional<Field> FieldOfLabel(std::string_view name) {
  for (Field field : kFields) {
    if (LabelName(field) == name) return field;
  }
  return std::nullopt;
}

constexpr Card CardOf(Field field) {
  if (field == Field::Magical) return Card::Item;
  if (field == Field::Place) return Card::Place;
  return Card::Character;
}

// The card of the navigation's `category` text, if it names one.
constexpr std::optional<Card> CardOfCategory(std::string_view category) {
  if (category == "NPC") return Card::Character;
  if (category == "magical") return Card::Item;
  if (category == "place") return Card::Place;
  return std::nullopt;
}

}  // namespace muse
