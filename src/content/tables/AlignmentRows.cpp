/*
 * Holds the built-in alignments and lends them out as a read-only view.
 */
#include "content/tables/Rows.h"

namespace muse::tables {
namespace {

// French comes first in each pair, as BilingualRow declares.
constexpr BilingualRow kAlignments[] = {
    {"Bon", "Good"},
    {"Fourbe", "Cunning"},
    {"Ennemi", "Enemy"},
    {"Mauvais", "Evil"},
    {"Légendaire", "Legendary"},
    {"Neutre", "Neutral"},
    {"Menaçant", "Threatening"},
};

}  // namespace

std::span<const BilingualRow> AlignmentRows() { return kAlignments; }

}  // namespace muse::tables
