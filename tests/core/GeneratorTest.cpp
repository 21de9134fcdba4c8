/*
 * Drives the generator with scripted random numbers and checks the ranges it asks for, the indices
 * it stores and the texts that reach the labels. Numbers are pushed in the order the generator
 * draws them: eight for a character, two for an item, one for a place. Drawing and rendering are
 * tested apart, since ActualizeText must show the stored selection again in the current language
 * without a new draw. The last tests cover absent labels, an empty table, a number out of range
 * and a generator with nothing wired.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "StandardScreen.h"

namespace muse::testing {
namespace {

// A wired host whose tables are filled and whose selection is all zeros, without a start-up draw.
class GeneratorTest : public ::testing::Test {
 protected:
  // These steps stand in for Run, which would also draw. OnStart renders the zero selection, so
  // labels already hold first rows when a test begins. The ranges are cleared so that a test sees
  // just its own draws.
  GeneratorTest() : host(screen.MakeHost()) {
    host->Wire();
    host->RunCreation();
    host->store.OnStart();
    screen.random.ranges.clear();
  }

  const std::string& Text(std::string_view name) { return screen.scene.Text(name); }

  // The order of these members matters: the host is made from the screen and the reference is
  // bound to the host's generator, so each needs the one above it. Destruction runs in reverse,
  // and the host goes before the screen it uses.
  StandardScreen screen;
  std::unique_ptr<Host> host;
  Generator& generator = host->generator;
};

struct NameCase {
  std::int32_t first, second, third, syllables;
  const char* name;

  // GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw
  // bytes of the struct.
  friend void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class NameTest : public GeneratorTest, public ::testing::WithParamInterface<NameCase> {};

// Indices: 0 "ma", 1 "lo", 10 "tri", 12 "mo", 27 "", 37 "o", 48 "sat".
INSTANTIATE_TEST_SUITE_P(
    Syllables, NameTest,
    ::testing::Values(NameCase{0, 1, 48, 2, "Malo"}, NameCase{37, 48, 0, 2, "Osat"},
                      NameCase{12, 10, 48, 2, "Motri"}, NameCase{12, 10, 48, 3, "Motrisat"},
                      NameCase{0, 0, 1, 2, "Mama"}, NameCase{27, 1, 48, 2, "Lo"},
                      NameCase{27, 1, 48, 3, "Losat"}, NameCase{1, 27, 0, 3, "Loma"},
                      NameCase{27, 27, 27, 3, ""}));

TEST_P(NameTest, NameIsItsSyllablesWithTheFirstLetterCapitalised) {
  const NameCase& c = GetParam();
  // The last four numbers pick alignment, goal, how and particularity; the 4 gives "Scar". For
  // {27, 1, 48, 2} the first syllable is empty, so the capital falls on the second and the name is
  // "Lo". Three empty syllables give an empty name with no letter to capitalise.
  screen.random.Push({c.first, c.second, c.third, c.syllables, 1, 2, 3, 4});
  generator.GenerateNPC();
  EXPECT_EQ(Text("NPCname"), c.name);
  EXPECT_EQ(screen.Object("NPCname").label->writes, 1);
  // The empty syllable does not stop the rest of the character.
  EXPECT_EQ(Text("particularity"), "Scar");
}

TEST_F(GeneratorTest, CharacterDrawsInOrderAndShowsThoseRows) {
  screen.random.Push({12, 10, 48, 3, 4, 34, 85, 23});
  generator.GenerateNPC();
  // Upper ends are exclusive: {2, 4} yields 2 or 3 syllables, and {0, 7} yields an alignment from
  // 0 to 6. The order is part of the contract, because scripted numbers elsewhere in the tests
  // rely on it.
  const std::vector<std::pair<std::int32_t, std::int32_t>> expected{
      {0, 132}, {0, 132}, {0, 132}, {2, 4}, {0, 7}, {0, 99}, {0, 99}, {0, 48}};
  EXPECT_EQ(screen.random.ranges, expected);
  EXPECT_EQ(generator.rand_name3, 48);
  EXPECT_EQ(generator.rand_syllab, 3);
  EXPECT_EQ(Text("NPCname"), "Motrisat");
  EXPECT_EQ(Text("alignment"), "Legendary");
  EXPECT_EQ(Text("goal"), "To settle down");
  EXPECT_EQ(Text("how"), "Steely nerves");
  EXPECT_EQ(Text("particularity"), "Stuttering");
}

TEST_F(GeneratorTest, ThreeSyllablesAreDrawnEvenForATwoSyllableName) {
  // The third syllable is drawn before the syllable count is known, so 48 is stored although the
  // name uses just "ma" and "lo". Skipping that draw would shift the meaning of the numbers after
  // it.
  screen.random.Push({0, 1, 48, 2});
  generator.GenerateNPC();
  EXPECT_EQ(generator.rand_name3, 48);
  EXPECT_EQ(Text("NPCname"), "Malo");
}

TEST_F(GeneratorTest, ItemJoinsTypeAndEndingInOneLanguageKeepingTheirSpaces) {
  screen.random.Push({5, 33});
  generator.GenerateMagical();
  EXPECT_EQ(Text("magical"), "The Boots of The Freeze");
  // Setting the field directly changes no label until ActualizeText runs. Both halves of the item
  // must then come from the French column, or the text would mix languages.
  host->store.language = "fr";
  generator.ActualizeText();
  EXPECT_EQ(Text("magical"), "Les Bottes de Gel");
}

TEST_F(GeneratorTest, ActualizeTextBeforeAnyDrawShowsFirstRowsAndLeavesTheName) {
  EXPECT_EQ(Text("alignment"), "Good");
  EXPECT_EQ(Text("goal"), "To avenge");
  EXPECT_EQ(Text("how"), "Criminal connections");
  EXPECT_EQ(Text("particularity"), "Strange hat");
  EXPECT_EQ(Text("magical"), "The Ring of Fate");
  EXPECT_EQ(Text("place"), "A soundless forest");
  // The name has no translation, so rendering the selection leaves its label unwritten;
  // GenerateNPC is what writes it.
  EXPECT_EQ(screen.Object("NPCname").label->writes, 0);
  EXPECT_TRUE(screen.random.ranges.empty());
}

TEST_F(GeneratorTest, ActualizeTextRendersTheSameSelectionInFrenchWithoutDrawing) {
  // Here 6, 98, 98, 47 and 59 are the last rows of their tables, so this also checks the upper end
  // of each of those ranges.
  screen.random.Push({0, 1, 0, 2, 6, 98, 98, 47, 0, 0, 59});
  generator.GenerateAll();
  screen.random.ranges.clear();
  host->store.language = "fr";
  generator.ActualizeText();
  EXPECT_TRUE(screen.random.ranges.empty());
  EXPECT_EQ(Text("NPCname"), "Malo");
  EXPECT_EQ(Text("alignment"), "Menaçant");
  EXPECT_EQ(Text("goal"), "Fuir");
  EXPECT_EQ(Text("how"), "La folie des grandeurs");
  EXPECT_EQ(Text("particularity"), "Possessions illégales");
  EXPECT_EQ(Text("magical"), "L'Anneau du Destin");
  EXPECT_EQ(Text("place"), "Un lieu de sacrifice");
}

TEST_F(GeneratorTest, OnlyExactlyFrIsFrench) {
  // The comparison is exact, so a capital or a trailing space falls back to English. The quotes in
  // the failure message make an empty code or a trailing space visible.
  for (const char* code : {"FR", "Fr", "", "fr ", "de"}) {
    host->store.language = code;
    generator.ActualizeText();
    EXPECT_EQ(Text("magical"), "The Ring of Fate") << '"' << code << '"';
  }
}

TEST_F(GeneratorTest, GenerateAllDrawsCharacterItemPlaceThenGlowsEveryGlowObjectInOrder) {
  screen.scene.events.clear();
  generator.GenerateAll();
  // Eight character draws, two for the item and one for the place make 11, which puts the item's
  // type at index 8 and the place at index 10.
  EXPECT_EQ(screen.random.ranges.size(), 11U);
  EXPECT_EQ(screen.random.ranges[8], (std::pair<std::int32_t, std::int32_t>{0, 37}));
  EXPECT_EQ(screen.random.ranges[10], (std::pair<std::int32_t, std::int32_t>{0, 60}));
  EXPECT_EQ(screen.scene.events, (Events{"ResultGlow: fire glow", "FlagGlow: fire glow"}));
}

TEST_F(GeneratorTest, GlowObjectsAreCollectedOnceAtCreation) {
  // The late object matches the glow tag and has an animator, yet gets no event, because MakeGlow
  // uses the collection taken during creation.
  screen.scene.Add("LateGlow", {"glow"}).WithAnimator();
  screen.scene.events.clear();
  generator.MakeGlow();
  EXPECT_EQ(screen.scene.events.size(), 2U);
}

TEST_F(GeneratorTest, MissingPartsAreReportedOnceAndTheRestStillHappens) {
  screen.Object("goal").label.reset();
  screen.Object("ResultGlow").animator.reset();
  // Wiring again makes the generator see the removed label and animator. The log is cleared
  // afterwards, so the reports checked below come from generating.
  host->Wire();
  host->store.Place_List.clear();
  screen.log.lines.clear();

  // Ten numbers suffice: the empty place table is not drawn from, and the place label keeps its
  // earlier text.
  screen.random.Push({0, 1, 0, 2, 3, 0, 2, 4, 1, 1});
  generator.GenerateAll();
  EXPECT_EQ(Text("how"), "Skill with a specific weapon");
  EXPECT_EQ(Text("magical"), "The Bracelet of Death");
  EXPECT_EQ(Text("place"), "A soundless forest");

  // The second pass meets the same three faults without logging them again, while FlagGlow still
  // fires both times.
  generator.GenerateAll();
  EXPECT_EQ(screen.Object("FlagGlow").animator->fired.size(), 2U);
  EXPECT_EQ(screen.log.lines, (std::vector<std::string>{
                                  "Generator.goal has no text label",
                                  "cannot draw from Place_List: it is empty",
                                  "glow object \"ResultGlow\" has no animation controller",
                              }));
}

TEST_F(GeneratorTest, ANumberOutsideTheRangeAskedForIsRefused) {
  // The fifth number, 7, is just past the alignment range {0, 7}. It is refused and rand_align
  // stays 0, while the name drawn before it is still shown.
  screen.random.Push({0, 1, 0, 2, 7, 0, 0, 0});
  generator.GenerateNPC();
  EXPECT_EQ(generator.rand_align, 0);
  EXPECT_EQ(Text("alignment"), "Good");
  EXPECT_EQ(Text("NPCname"), "Malo");
  EXPECT_EQ(screen.log.lines.back(), "random source gave a number outside the range asked for");
}

TEST(UnwiredGenerator, EveryOperationIsSafe) {
  // No reference is assigned here, so each call has to return without using one, and the selection
  // stays at zero.
  Generator generator;
  generator.GenerateAll();
  generator.Generate();
  generator.ActualizeText();
  EXPECT_EQ(generator.rand_name1, 0);
}

}  // namespace
}  // namespace muse::testing
