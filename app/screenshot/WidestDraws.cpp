/*
 * Measures the built-in tables once, in the constructor, then replays the chosen indices as if
 * they had been drawn at random. Each table pick puts an index in answers_ and its text in
 * results_, so both come from the same choice. Range hands the answers out one by one through
 * next_, so the picks must stay in the order of the start-up's draws.
 */
#include "screenshot/WidestDraws.h"

#include <QFontMetricsF>
#include <span>

#include "content/tables/Rows.h"

namespace muse::app {
namespace {

QString Text(const tables::BilingualRow& row, bool french) {
  return QString::fromUtf8(french ? row.fr : row.en);
}

double WidestWord(const QFontMetricsF& metrics, const QString& text) {
  double widest = 0;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    widest = std::max(widest, metrics.horizontalAdvance(word));
  return widest;
}

// The index of the row that takes the most room.
std::int32_t WidestRow(std::span<const tables::BilingualRow> rows, bool french, Widest widest,
                       const QFontMetricsF& metrics) {
  std::int32_t best = 0;
  double bestWidth = -1;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const QString text = Text(rows[i], french);
    const double width =
        widest == Widest::Rows ? metrics.horizontalAdvance(text) : WidestWord(metrics, text);
    // Strictly wider, so the first of several equally wide rows wins.
    if (width > bestWidth) {
      bestWidth = width;
      best = static_cast<std::int32_t>(i);
    }
  }
  return best;
}

}  // namespace

WidestDraws::WidestDraws(bool french, Widest widest, const QFont& text, const QFont& name) {
  const QFontMetricsF textMetrics(text);
  const QFontMetricsF nameMetrics(name);

  const auto syllables = tables::NameRows();
  std::int32_t syllable = 0;
  for (std::size_t i = 0; i < syllables.size(); ++i) {
    const QString part = QString::fromUtf8(syllables[i]);
    if (nameMetrics.horizontalAdvance(part) >
        nameMetrics.horizontalAdvance(QString::fromUtf8(syllables[syllable])))
      syllable = static_cast<std::int32_t>(i);
  }
  const QString part = QString::fromUtf8(syllables[syllable]);
  results_.append(part.left(1).toUpper() + part.mid(1) + part + part);
  answers_ = {syllable, syllable, syllable, 3};

  const auto pick = [&](std::span<const tables::BilingualRow> rows) {
    const std::int32_t index = WidestRow(rows, french, widest, textMetrics);
    answers_.push_back(index);
    return Text(rows[static_cast<std::size_t>(index)], french);
  };
  results_.append(pick(tables::AlignmentRows()));
  results_.append(pick(tables::GoalRows()));
  results_.append(pick(tables::HowRows()));
  results_.append(pick(tables::ParticularityRows()));
  // Picked in a statement of its own because the operands of + have no fixed order of evaluation,
  // and the type's index must enter answers_ before the ending's.
  const QString type = pick(tables::ObjectTypeRows());
  results_.append(type + QLatin1Char(' ') + pick(tables::ObjectEndRows()));
  results_.append(pick(tables::PlaceRows()));
}

std::int32_t WidestDraws::Range(std::int32_t min, std::int32_t max) {
  if (next_ >= answers_.size()) return min;
  const std::int32_t answer = answers_[next_++];
  // The upper bound is exclusive: an answer of 3 passes for Range(1, 4), but Range(1, 3) gives 1.
  // An answer out of range is still used up, so later draws keep their places.
  return answer >= min && answer < max ? answer : min;
}

}  // namespace muse::app
