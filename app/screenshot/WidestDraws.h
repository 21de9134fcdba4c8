#pragma once

#include <QFont>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "screen/RandomSource.h"

namespace muse::app {

// Which entry of each table takes the most room on the screen.
enum class Widest {
  Rows,   // the widest text: the most lines when it wraps
  Words,  // the widest single word: the hardest to fit in a narrow line
};

// Answers the draws of the start-up generation with the entries of the built-in
// tables that take the most room in one language, so that a picture or a test
// of the screen shows its worst case. The start-up draws, in order: three name
// syllables and their count, then alignment, goal, how, particularity, item
// type, item ending and place. Every later draw gives the lowest number.
class WidestDraws : public RandomSource {
 public:
  // `text` is the font the results are shown in, `name` the character's name font.
  WidestDraws(bool french, Widest widest, const QFont& text, const QFont& name);

  std::int32_t Range(std::int32_t min, std::int32_t max) override;

  // The seven results the draws lead to, in the order name, alignment, goal, how,
  // particularity, magic item, place, in the chosen language.
  QStringList results() const { return results_; }

 private:
  std::vector<std::int32_t> answers_;
  std::size_t next_ = 0;
  QStringList results_;
};

}  // namespace muse::app
