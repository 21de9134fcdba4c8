/*
 * Checks the bilingual tables that an NPCGenerator fills: their row counts, the exact texts of
 * chosen rows, and rules the texts must keep. The fixture calls the store's Add methods before
 * each test, so a test starts from freshly filled lists and may change them without touching the
 * others. Expected rows are numbered from 1 while the lists are indexed from 0, and the helpers
 * convert between the two. Later tests scan whole lists for stray spaces, repeats and words shared
 * between tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <type_traits>

#include "content/NPCGenerator.h"

namespace muse {
namespace {

// Were the two names aliases of one type, a goal row could be put into the how list without a
// compile error, so that stops the build here.
static_assert(!std::is_same_v<Goal_data, How_data>, "tables must not mix entries");
static_assert(!std::is_same_v<ObjectType_data, ObjectEnd_data>, "tables must not mix entries");

class TablesTest : public ::testing::Test {
 protected:
  TablesTest() {
    // Each call appends to its list, so each is made once; a second call would double the table
    // and break the row counts.
    store.AddName();
    store.AddAlignment();
    store.AddGoal();
    store.AddHow();
    store.AddParticularity();
    store.AddTypeObjects();
    store.AddObjectsEnd();
    store.AddPlaces();
  }

  // Row 3 reads list[2]. Row 0 wraps to the largest size_t and so fails the bound check like a row
  // past the end.
  template <class List>
  static void ExpectRow(const List& list, std::size_t row, std::string_view fr,
                        std::string_view en) {
    // On failure ASSERT_LT leaves just this helper, which keeps the two reads below in bounds
    // while the calling test goes on to its next row.
    ASSERT_LT(row - 1, list.size());
    EXPECT_EQ(list[row - 1].name_fr, fr) << "row " << row;
    EXPECT_EQ(list[row - 1].name_en, en) << "row " << row;
  }

  NPCGenerator store;
};

TEST_F(TablesTest, EveryTableHasItsRowCountDuplicatesIncluded) {
  EXPECT_EQ(store.NamePart_List.size(), 132U);
  // The set drops equal syllables: 132 entries with 128 distinct values leave 4 that repeat
  // another one. A change that removes the repeats fails here.
  EXPECT_EQ(std::set(store.NamePart_List.begin(), store.NamePart_List.end()).size(), 128U);
  EXPECT_EQ(store.Alignment_List.size(), 7U);
  EXPECT_EQ(store.Goal_List.size(), 99U);
  EXPECT_EQ(store.How_List.size(), 99U);
  EXPECT_EQ(store.Particularity_List.size(), 48U);
  EXPECT_EQ(store.ObjectType_List.size(), 37U);
  EXPECT_EQ(store.ObjectEnd_List.size(), 51U);
  EXPECT_EQ(store.Place_List.size(), 60U);
}

TEST_F(TablesTest, FillingTwiceDoublesATable) {
  // The fixture has already added 7 rows, so this call appends rows 8 to 14 and index 7 holds the
  // first row again.
  store.AddAlignment();
  ASSERT_EQ(store.Alignment_List.size(), 14U);
  EXPECT_EQ(store.Alignment_List[7].name_en, "Good");
}

TEST_F(TablesTest, SyllablesAreShortLowercaseWordsAndOnlyIndex27IsEmpty) {
  for (std::size_t i = 0; i < store.NamePart_List.size(); ++i) {
    const std::string& syllable = store.NamePart_List[i];
    // The empty entry is skipped before the length check, which asks for at least one letter. Its
    // position is fixed, so a syllable inserted or removed ahead of it fails here.
    if (i == 27) {
      EXPECT_TRUE(syllable.empty());
      continue;
    }
    EXPECT_GE(syllable.size(), 1U) << i;
    EXPECT_LE(syllable.size(), 4U) << i;
    // The range also refuses accented letters, whose UTF-8 bytes lie outside a to z.
    EXPECT_TRUE(
        std::all_of(syllable.begin(), syllable.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        << i << " " << syllable;
  }
  EXPECT_EQ(store.NamePart_List.front(), "ma");
  EXPECT_EQ(store.NamePart_List[37], "o");
  EXPECT_EQ(store.NamePart_List.back(), "he");
}

TEST_F(TablesTest, GivenRowsStandAtTheirIndicesByteForByte) {
  ExpectRow(store.Alignment_List, 3, "Ennemi", "Enemy");
  ExpectRow(store.Alignment_List, 7, "Menaçant", "Threatening");

  ExpectRow(store.Goal_List, 1, "Se venger", "To avenge");
  ExpectRow(store.Goal_List, 2, "Répandre la bonne parole", "To spread the good word");
  ExpectRow(store.Goal_List, 3, "Retrouver un être cher", "To reunite with a loved one");
  ExpectRow(store.Goal_List, 4, "Faire de l'argent", "To make money");
  ExpectRow(store.Goal_List, 21, "Prouver sa valeur", "To prove worth");
  // This row has the typographic apostrophe U+2019 while row 4 has the plain ASCII one; swapping
  // either for the other fails the comparison.
  ExpectRow(store.Goal_List, 35, "S\u2019installer", "To settle down");
  // Same French text as row 21 with a different English one, so the duplicate check further down
  // must accept French repeats among the given rows.
  ExpectRow(store.Goal_List, 44, "Prouver sa valeur", "To prove their worth");
  ExpectRow(store.Goal_List, 99, "Fuir", "To run away");

  ExpectRow(store.How_List, 1, "Connexions criminelles", "Criminal connections");
  ExpectRow(store.How_List, 2, "Force", "Muscle");
  ExpectRow(store.How_List, 3, "Compétence avec une arme spécifique",
            "Skill with a specific weapon");
  ExpectRow(store.How_List, 4, "Magie de protection", "Hedge wizardry");
  ExpectRow(store.How_List, 33, "Endurance", "Endurance");
  ExpectRow(store.How_List, 35, "Visions", "Visions");
  ExpectRow(store.How_List, 40, "Invention", "Invention");
  ExpectRow(store.How_List, 80, "Poison", "Poison");
  ExpectRow(store.How_List, 86, "Nerfs d\u2019acier", "Steely nerves");
  ExpectRow(store.How_List, 99, "La folie des grandeurs", "Delusions of grandeur");

  ExpectRow(store.Particularity_List, 1, "Drôle de couvre-chef", "Strange hat");
  ExpectRow(store.Particularity_List, 24, "Bégaye", "Stuttering");
  ExpectRow(store.Particularity_List, 35, "Message", "Message");
  ExpectRow(store.Particularity_List, 48, "Possessions illégales", "Illegal possession");

  ExpectRow(store.ObjectType_List, 1, "L'Anneau", "The Ring");
  ExpectRow(store.ObjectType_List, 13, "La Boîte", "The Box");
  ExpectRow(store.ObjectType_List, 37, "L'Amulette", "The Amulet");

  ExpectRow(store.ObjectEnd_List, 1, "du Destin", "of Fate");
  ExpectRow(store.ObjectEnd_List, 34, "de Gel", "of The Freeze");
  ExpectRow(store.ObjectEnd_List, 45, "du Maudit(e)", "of The Cursed");
  ExpectRow(store.ObjectEnd_List, 51, "de l'Abondance", "of Abundance");

  ExpectRow(store.Place_List, 1, "Une forêt sans bruit", "A soundless forest");
  ExpectRow(store.Place_List, 8, "Une grotte maléfique", "An evil cave");
  ExpectRow(store.Place_List, 60, "Un lieu de sacrifice", "A sacrificial place");
}

TEST_F(TablesTest, MendedRowsReadAsCorrectedAndKeepTheirPlace) {
  ExpectRow(store.Alignment_List, 3, "Ennemi", "Enemy");
  // Rows are pinned by number as well as by text, so inserting a row above one of these fails even
  // if its wording is intact.
  ExpectRow(store.Goal_List, 25, "Monter sur le trône", "To take the throne");
  ExpectRow(store.Goal_List, 50, "Apaiser les esprits des morts",
            "To appease the spirits of the dead");
  ExpectRow(store.How_List, 17, "Ruse", "Guile");
  ExpectRow(store.Particularity_List, 24, "Bégaye", "Stuttering");
  ExpectRow(store.Particularity_List, 29, "Hache", "Axe");
  ExpectRow(store.Particularity_List, 40, "Tatouages", "Tattoos");
  ExpectRow(store.ObjectType_List, 11, "Les Dés", "The Dice");
  ExpectRow(store.ObjectEnd_List, 8, "de Force", "of Strength");
  ExpectRow(store.ObjectEnd_List, 17, "de Charisme", "of Charisma");
  ExpectRow(store.ObjectEnd_List, 33, "de Chaleur", "of Heat");
  ExpectRow(store.ObjectEnd_List, 34, "de Gel", "of The Freeze");
  ExpectRow(store.Place_List, 3, "Une rivière agitée", "A turbulent river");
  ExpectRow(store.Place_List, 8, "Une grotte maléfique", "An evil cave");
  ExpectRow(store.Place_List, 11, "Des plaines arides", "Arid plains");
  ExpectRow(store.Place_List, 25, "Un squelette de dragon", "A drake skeleton");
  ExpectRow(store.Place_List, 45, "Une oasis", "A green oasis");
  ExpectRow(store.Place_List, 49, "Un bateau échoué", "A grounded vessel");
  ExpectRow(store.Place_List, 60, "Un lieu de sacrifice", "A sacrificial place");
}

// The emptiness test comes first because front() and back() are undefined on an empty view. Just
// the ASCII space counts, at either end or doubled inside.
bool Trimmed(std::string_view text) {
  return !text.empty() && text.front() != ' ' && text.back() != ' ' &&
         text.find("  ") == std::string_view::npos;
}

template <class List>
void ExpectTrimmedTexts(const List& list, const char* name) {
  // EXPECT lets the loop go on after a failure, so one run reports each bad row.
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_TRUE(Trimmed(list[i].name_fr)) << name << " row " << i + 1;
    EXPECT_TRUE(Trimmed(list[i].name_en)) << name << " row " << i + 1;
  }
}

// A text shows as it is stored, so a stray space or an empty row would show too.
TEST_F(TablesTest, EveryTextIsNonEmptyAndTrimmed) {
  ExpectTrimmedTexts(store.Alignment_List, "Alignment_List");
  ExpectTrimmedTexts(store.Goal_List, "Goal_List");
  ExpectTrimmedTexts(store.How_List, "How_List");
  ExpectTrimmedTexts(store.Particularity_List, "Particularity_List");
  ExpectTrimmedTexts(store.ObjectType_List, "ObjectType_List");
  ExpectTrimmedTexts(store.ObjectEnd_List, "ObjectEnd_List");
  ExpectTrimmedTexts(store.Place_List, "Place_List");
}

// One card shows an alignment and a how side by side: the same word in both reads as a slip.
TEST_F(TablesTest, NoHowReadsAsAnAlignment) {
  for (const auto& how : store.How_List) {
    // Each of the 99 hows meets each of the 7 alignments, 693 pairs. Equality is exact, so texts
    // that differ in case alone pass.
    for (const auto& alignment : store.Alignment_List) {
      EXPECT_NE(how.name_en, alignment.name_en);
      EXPECT_NE(how.name_fr, alignment.name_fr);
    }
  }
}

// The goals and hows beyond the given rows are ours: they must read cleanly,
// start as their kind does and not repeat each other.
template <class List>
void ExpectWrittenRowsAreClean(const List& list, const std::set<std::size_t>& givenRows,
                               const char* name) {
  // One set per language, since a word such as "Endurance" may stand in both columns of a row.
  std::set<std::string> french;
  std::set<std::string> english;
  // The given rows go in first and their insert results are ignored. A French repeat among them is
  // accepted, while a written row that matches one is caught even if it stands earlier in the
  // list.
  for (std::size_t row : givenRows) french.insert(list[row - 1].name_fr);
  for (std::size_t i = 0; i < list.size(); ++i) {
    // English is checked before the skip below, so given rows must be distinct here too; goals 21
    // and 44 pass because their English differs.
    EXPECT_TRUE(english.insert(list[i].name_en).second) << name << " repeats " << list[i].name_en;
    if (givenRows.count(i + 1) != 0) continue;
    EXPECT_TRUE(Trimmed(list[i].name_fr)) << name << " row " << i + 1;
    EXPECT_TRUE(Trimmed(list[i].name_en)) << name << " row " << i + 1;
    EXPECT_TRUE(french.insert(list[i].name_fr).second) << name << " repeats " << list[i].name_fr;
  }
}

TEST_F(TablesTest, WrittenGoalsAndHowsAreCleanAndDistinct) {
  // These are the row numbers, counted from 1, whose texts are pinned above.
  ExpectWrittenRowsAreClean(store.Goal_List, {1, 2, 3, 4, 21, 35, 44, 99}, "Goal_List");
  ExpectWrittenRowsAreClean(store.How_List, {1, 2, 3, 4, 33, 35, 40, 80, 86, 99}, "How_List");
  for (const auto& goal : store.Goal_List) {
    // With position 0, rfind tries a match at the start alone: "To run away" gives 0, and a text
    // with "To " further in gives npos.
    EXPECT_EQ(goal.name_en.rfind("To ", 0), 0U) << goal.name_en;
  }
}

}  // namespace
}  // namespace muse
