/*
 * Tests how the language code in the store reaches the flags, the captions and the result texts.
 * ActualizeLanguage applies the code as it stands and turns an unknown one into "en", while
 * SwitchLanguage changes to the other language and also rotates the flag. Neither draws a new
 * result, so the selection stays and its texts are looked up again. The last test runs the switch
 * with nothing wired and checks the order and number of the reports.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "StandardScreen.h"

namespace muse::testing {
namespace {

class LanguageTest : public ::testing::Test {
 protected:
  // Run happens in the constructor, so the lists a test reads already hold the effects of the
  // start, such as "English" as the first caption language. No random numbers are pushed, and the
  // labels show the first rows.
  LanguageTest() : host(screen.MakeHost()) { host->Run(); }

  bool Visible(std::string_view name) { return screen.Object(name).visible; }
  const std::vector<std::string>& Rotations() { return screen.Object("Rotator").animator->fired; }

  StandardScreen screen;
  std::unique_ptr<Host> host;
  NPCGenerator& store = host->store;
};

TEST_F(LanguageTest, StartUpIsEnglishWithoutRotation) {
  EXPECT_EQ(store.language, "en");
  EXPECT_EQ(screen.localisation.languages, std::vector<std::string>{"English"});
  EXPECT_TRUE(Visible("english_flag"));
  EXPECT_FALSE(Visible("french_flag"));
  EXPECT_TRUE(Rotations().empty());
}

// The code set on the store, and the language code, caption language and first alignment text
// expected after it is applied.
struct CodeCase {
  const char* code;
  const char* language;
  const char* localisation;
  const char* alignment;

  friend void PrintTo(const CodeCase& c, std::ostream* os) { *os << '"' << c.code << '"'; }
};

class ActualizeLanguageTest : public LanguageTest,
                              public ::testing::WithParamInterface<CodeCase> {};

INSTANTIATE_TEST_SUITE_P(Codes, ActualizeLanguageTest,
                         ::testing::Values(CodeCase{"fr", "fr", "French", "Bon"},
                                           CodeCase{"en", "en", "English", "Good"},
                                           CodeCase{"FR", "en", "English", "Good"},
                                           CodeCase{"", "en", "English", "Good"},
                                           CodeCase{"de", "en", "English", "Good"}));

TEST_P(ActualizeLanguageTest, AppliesTheCodeAndNormalisesAnyOtherToEnglish) {
  const CodeCase& c = GetParam();
  const bool french = std::string_view(c.language) == "fr";
  store.language = c.code;
  // The field is assigned directly, so nothing changes until this call. It writes the normalised
  // code back: "FR" and "de" both become "en".
  store.ActualizeLanguage();
  EXPECT_EQ(store.language, c.language);
  EXPECT_EQ(screen.localisation.languages.back(), c.localisation);
  EXPECT_EQ(Visible("french_flag"), french);
  EXPECT_EQ(Visible("english_flag"), !french);
  EXPECT_EQ(screen.scene.Text("alignment"), c.alignment);
  // Applying a language does not turn the flag; that is reserved for a switch.
  EXPECT_TRUE(Rotations().empty());
}

TEST_F(LanguageTest, SwitchChangesEveryResultButTheNameAndKeepsTheSelection) {
  const std::string name = screen.scene.Text("NPCname");
  // The write count is compared as well as the text, because rewriting the same name would leave
  // the text equal and go unnoticed.
  const int nameWrites = screen.Object("NPCname").label->writes;
  const std::int32_t goal = host->generator.rand_goal;

  store.SwitchLanguage();

  EXPECT_EQ(store.language, "fr");
  EXPECT_EQ(screen.localisation.languages.back(), "French");
  EXPECT_TRUE(Visible("french_flag"));
  EXPECT_FALSE(Visible("english_flag"));
  EXPECT_EQ(Rotations(), std::vector<std::string>{"rotation"});
  EXPECT_EQ(screen.Object("NPCname").label->writes, nameWrites);
  EXPECT_EQ(screen.scene.Text("NPCname"), name);
  EXPECT_EQ(host->generator.rand_goal, goal);
  // The expected text is read from the table row of the index saved before the switch, which ties
  // the French goal to the same selection.
  EXPECT_EQ(screen.scene.Text("goal"), store.Goal_List[static_cast<std::size_t>(goal)].name_fr);
  EXPECT_EQ(screen.scene.Text("place"), "Une forêt sans bruit");
}

TEST_F(LanguageTest, TwoSwitchesComeBackAndTurnTheFlagTwice) {
  store.SwitchLanguage();
  store.SwitchLanguage();
  EXPECT_EQ(store.language, "en");
  EXPECT_EQ(screen.localisation.languages,
            (std::vector<std::string>{"English", "French", "English"}));
  EXPECT_TRUE(Visible("english_flag"));
  EXPECT_FALSE(Visible("french_flag"));
  EXPECT_EQ(Rotations().size(), 2U);
  EXPECT_EQ(screen.scene.Text("place"), "A soundless forest");
}

// A switch tests just whether the code is "fr". The unknown "xx" is not, so it goes to French,
// although ActualizeLanguage would have made it English.
TEST_F(LanguageTest, SwitchFromAnUnknownCodeGoesToFrench) {
  store.language = "xx";
  store.SwitchLanguage();
  EXPECT_EQ(store.language, "fr");
  EXPECT_EQ(screen.localisation.languages.back(), "French");
}

TEST_F(LanguageTest, RotationFiresBeforeTheTextsChange) {
  // Events from the start are cleared so that front and back mark the first and last effect of the
  // switch itself.
  screen.scene.events.clear();
  store.SwitchLanguage();
  ASSERT_FALSE(screen.scene.events.empty());
  EXPECT_EQ(screen.scene.events.front(), "Rotator: fire rotation");
  EXPECT_EQ(screen.scene.events.back(), "french_flag: show");
}

TEST(UnwiredStore, SwitchingReportsEachMissingReferenceOnce) {
  MemoryLog log;
  FaultLog faults(&log);
  NPCGenerator store;
  store.faults = &faults;
  // The language goes from "en" to "fr" and back even with nothing wired. Both calls meet the same
  // five gaps, but FaultLog passes each report on once, and the log order shows the order of steps
  // within a switch.
  store.SwitchLanguage();
  store.SwitchLanguage();
  EXPECT_EQ(store.language, "en");
  EXPECT_EQ(log.lines, (std::vector<std::string>{
                           "NPCGenerator.Rotator is not wired: the flag does not turn",
                           "NPCGenerator.localisation is not wired: captions keep their language",
                           "NPCGenerator.english_flag is not wired",
                           "NPCGenerator.french_flag is not wired",
                           "NPCGenerator.Generator is not wired: results keep their language",
                       }));
}

}  // namespace
}  // namespace muse::testing
