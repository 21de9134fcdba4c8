/*
 * Holds the syllables that names are built from and lends them out as a read-only view. A syllable
 * has one spelling for both languages, so these are plain strings and not bilingual rows. Draws
 * pick a position, so a repeated syllable comes up more often: "re" stands at 2 and 9, which gives
 * it two chances in 132.
 */
#include "content/tables/Rows.h"

namespace muse::tables {
namespace {

// Index 27 is the empty syllable: it adds nothing to a name.
constexpr std::string_view kNameParts[] = {
    "ma",  "lo",  "re",  "za",  "me",  "zi",  "zou",  "mon",  "mi",  "re",  "tri", "car",
    "mo",  "qi",  "ce",  "so",  "mu",  "mae", "dou",  "si",   "ta",  "bio", "bi",  "ber",
    "to",  "taz", "baz", "",    "la",  "got", "gir",  "fi",   "pa",  "vys", "von", "vi",
    "pi",  "o",   "i",   "a",   "pu",  "sto", "da",   "u",    "cri", "tro", "mil", "nil",
    "sat", "tre", "pre", "noi", "poi", "coi", "cra",  "cru",  "kre", "rek", "roc", "poir",
    "git", "gro", "dra", "dro", "zab", "min", "moi",  "toi",  "sat", "itu", "ete", "iva",
    "ovi", "lio", "tio", "gio", "fei", "feo", "fea",  "ae",   "ie",  "io",  "ouf", "tyr",
    "and", "ond", "sor", "mas", "doy", "oca", "occi", "poca", "tae", "tic", "tac", "fae",
    "ilu", "ilo", "oli", "ul",  "il",  "ol",  "al",   "el",   "di",  "dal", "mal", "mol",
    "dar", "col", "cil", "bri", "se",  "si",  "so",   "sta",  "sy",  "ni",  "nu",  "na",
    "no",  "wi",  "wo",  "wa",  "wu",  "wy",  "hi",   "ha",   "ho",  "hon", "hou", "he",
};

}  // namespace

// The array has static storage, so the view stays valid throughout the run.
std::span<const std::string_view> NameRows() { return kNameParts; }

}  // namespace muse::tables
