/*
 * Checks that locking a character's field keeps it through Generate and takes its draws out of the
 * sequence. A recording random source notes each draw, and the parameterised test compares them,
 * for each subset of locked fields, with the ranges expected of the unlocked ones. The other tests
 * follow locks through the history, language switches, tabs and redraws, starting from the same
 * scripted start-up result.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "SeededRandom.h"
#include "StandardScreen.h"

namespace muse::testing {
namespace {

using Bounds = std::pair<std::int32_t, std::int32_t>;

// A seeded uniform source that records every draw: its range and the number it gave.
class RecordingRandom : public RandomSource {
 public:
  // Wraps the seeded source without changing its numbers, so the same seed gives the same run with
  // or without the record.
  explicit RecordingRandom(std::uint32_t seed) : seeded_(seed) {}

  std::int32_t Range(std::int32_t min, std::int32_t max) override {
    const std::int32_t drawn = seeded_.Range(min, max);
    draws.push_back({{min, max}, drawn});
    return drawn;
  }

  std::vector<std::pair<Bounds, std::int32_t>> draws;

 private:
  SeededRandom seeded_;
};

// The order has to match the values of Field: the tests use a field's value both as its bit in a
// subset and as its place in arrays of this size.
constexpr std::array kCharacterFields{Field::Name, Field::Alignment, Field::Goal, Field::How,
                                      Field::Particularity};

// What Generate draws for each character field on the standard tables, in this order.
const std::vector<Bounds>& RangesOf(Field field) {
  static const std::array<std::vector<Bounds>, kCharacterFields.size()> kRanges{{
      {{0, 132}, {0, 132}, {0, 132}, {2, 4}},
      {{0, 7}},
      {{0, 99}},
      {{0, 99}},
      {{0, 48}},
  }};
  return kRanges[static_cast<std::size_t>(field)];
}

class LockTest : public ::testing::Test {
 protected:
  LockTest() : host(screen.MakeHost()) {
    screen.random.Push({12, 10, 48, 2, 3, 1, 1, 0, 1, 1, 2});
    host->Run();
  }

  const std::string& Text(Field field) { return screen.scene.Text(LabelName(field)); }

  StandardScreen screen;
  std::unique_ptr<Host> host;
  Session& session = host->session;
};

// The locked fields, one bit per character field in the order of `kCharacterFields`.
class LockSubsetTest : public LockTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  // Parameter 5 is binary 00101: bits 0 and 2, so the name and the goal are locked.
  bool InSubset(Field field) const { return (GetParam() >> static_cast<unsigned>(field)) & 1U; }
};

// Five fields give the subsets 0 to 31. The test's name lists the locked labels: 5 becomes
// "NPCname_goal_locked", and 0 becomes "none".
INSTANTIATE_TEST_SUITE_P(EverySubsetOfTheCharactersFields, LockSubsetTest,
                         ::testing::Range(0U, 1U << kCharacterFields.size()), [](const auto& info) {
                           std::string name;
                           for (Field field : kCharacterFields) {
                             if ((info.param >> static_cast<unsigned>(field)) & 1U) {
                               name += std::string(LabelName(field)) + "_";
                             }
                           }
                           return name.empty() ? std::string("none") : name + "locked";
                         });

// Over many generates the locked fields stay byte for byte as they were, and each unlocked one
// takes the draws Generate gives it, in the field table's order, the locked ones' left out.
TEST_P(LockSubsetTest, GenerateKeepsTheLockedFieldsAndDrawsTheOthersAsBefore) {
  for (Field field : kCharacterFields) {
    if (InSubset(field)) session.ToggleLock(field);
  }
  // A different seed for each subset. The source replaces the scripted one only after start-up, so
  // it records nothing but the draws of this test.
  RecordingRandom random(GetParam() + 1);
  host->generator.random = &random;
  std::array<std::string, kCharacterFields.size()> kept;
  for (Field field : kCharacterFields) kept[static_cast<std::size_t>(field)] = Text(field);
  std::array<bool, kCharacterFields.size()> changed{};

  for (int generate = 0; generate < 40; ++generate) {
    random.draws.clear();
    std::array<std::string, kCharacterFields.size()> before;
    for (Field field : kCharacterFields) before[static_cast<std::size_t>(field)] = Text(field);
    session.Generate();

    std::size_t draw = 0;
    for (Field field : kCharacterFields) {
      const auto f = static_cast<std::size_t>(field);
      if (InSubset(field)) {
        EXPECT_EQ(Text(field), kept[f]) << LabelName(field);
        continue;
      }
      // Stays true once a single generate has changed the text, since a draw may well repeat the
      // row already shown.
      changed[f] = changed[f] || Text(field) != before[f];
      // `draw` runs on across the fields and moves only for unlocked ones. With the name and goal
      // locked, draws 0, 1 and 2 must be alignment, how and particularity. The assertion stops the
      // test before it reads past the recorded draws.
      for (std::size_t i = 0; i < RangesOf(field).size(); ++i, ++draw) {
        ASSERT_LT(draw, random.draws.size()) << LabelName(field);
        EXPECT_EQ(random.draws[draw].first, RangesOf(field)[i]) << LabelName(field);
        EXPECT_EQ(host->generator.*InfoOf(field).indices[i].member, random.draws[draw].second)
            << LabelName(field);
      }
    }
    EXPECT_EQ(draw, random.draws.size()) << "a locked field is not drawn";
  }
  // A locked field never sets its flag. An unlocked one has to change at least once in 40
  // generates; with fixed seeds the outcome is the same on each run.
  for (Field field : kCharacterFields) {
    EXPECT_EQ(changed[static_cast<std::size_t>(field)], !InSubset(field)) << LabelName(field);
  }
}

TEST_F(LockTest, AStartHasNoLockAndOnlyTheCharactersFieldsLock) {
  for (Field field : kFields) EXPECT_FALSE(session.Locked(field)) << LabelName(field);
  for (Field field : kFields) {
    EXPECT_EQ(Session::Lockable(field), CardOf(field) == Card::Character) << LabelName(field);
  }
  // A refused lock leaves the field unlocked and is reported in the log.
  session.ToggleLock(Field::Magical);
  EXPECT_FALSE(session.Locked(Field::Magical));
  EXPECT_EQ(screen.log.lines.back(), "only the character's fields lock, not magical");
  session.ToggleLock(Field::Goal);
  EXPECT_TRUE(session.Locked(Field::Goal));
  session.ToggleLock(Field::Goal);
  EXPECT_FALSE(session.Locked(Field::Goal));
}

TEST_F(LockTest, TheHostFindsTheFieldByItsLabel) {
  host->ToggleLock("goal");
  EXPECT_TRUE(host->Locked("goal"));
  EXPECT_TRUE(session.Locked(Field::Goal));
  EXPECT_FALSE(host->Locked("how"));
  host->ToggleLock("tavern");
  EXPECT_FALSE(host->Locked("tavern"));
  EXPECT_EQ(screen.log.lines.back(), "no result row shows a label named \"tavern\"");
}

TEST_F(LockTest, ALockedGenerateGlowsAndIsANewEntryOfTheHistory) {
  session.ToggleLock(Field::Goal);
  screen.scene.events.clear();
  // Seven numbers, not eight, because the locked goal takes none: 0, 1, 0, 2 make the name, then
  // alignment 4, how 7 and particularity 4. Were the goal drawn, it would take the 7 and the how
  // would no longer be "Charm".
  screen.random.Push({0, 1, 0, 2, 4, 7, 4});
  session.Generate();
  EXPECT_EQ(Text(Field::Name), "Malo");
  EXPECT_EQ(Text(Field::How), "Charm");
  EXPECT_EQ(Text(Field::Goal), "To spread the good word");
  EXPECT_EQ(screen.scene.events, (Events{"ResultGlow: fire glow", "FlagGlow: fire glow"}));
  session.Back();
  EXPECT_EQ(Text(Field::Name), "Motri");
}

// The locks belong to the card: what Generate keeps is the locked field as shown now, whichever
// result of the history that came from, in whatever language.
TEST_F(LockTest, LocksStayAcrossWalkingLanguageAndTabsAndARedrawStillDrawsItsField) {
  screen.random.Push({0, 1, 0, 2, 4, 10, 7, 4});
  session.Generate();
  EXPECT_EQ(Text(Field::Goal), "To clear their name");
  session.ToggleLock(Field::Goal);
  session.Back();
  EXPECT_EQ(Text(Field::Goal), "To spread the good word");

  // The goal was locked while it showed row 10, but walking back brought row 1 to the screen, and
  // that is the one kept. A lock holds no text of its own.
  session.Generate();
  EXPECT_EQ(Text(Field::Goal), "To spread the good word");
  host->store.SwitchLanguage();
  session.Generate();
  // The same row in the other language: what is kept is the index, not the words.
  EXPECT_EQ(Text(Field::Goal), "Répandre la bonne parole");
  session.Back();
  session.Forward();
  host->navigation.ShowPlacePanel();
  session.Generate();
  host->navigation.ShowNPCPanel();
  EXPECT_TRUE(session.Locked(Field::Goal));
  session.Generate();
  EXPECT_EQ(Text(Field::Goal), "Répandre la bonne parole");

  // A redraw asked for by name overrides the lock without lifting it, and the next Generate keeps
  // the new row 10.
  screen.random.Push({10});
  session.Redraw(Field::Goal);
  EXPECT_EQ(Text(Field::Goal), "Laver son nom");
  EXPECT_TRUE(session.Locked(Field::Goal));
  session.Generate();
  EXPECT_EQ(Text(Field::Goal), "Laver son nom");
}

TEST_F(LockTest, ALockedFieldsEmptyListIsNotAskedFor) {
  session.ToggleLock(Field::Particularity);
  host->store.Particularity_List.clear();
  // The log is counted after the list is emptied; a draw from it would add a line.
  const std::size_t faults = screen.log.lines.size();
  session.Generate();
  EXPECT_EQ(screen.log.lines.size(), faults);
  EXPECT_EQ(Text(Field::Particularity), "Strange hat");
}

}  // namespace
}  // namespace muse::testing
