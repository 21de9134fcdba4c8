#pragma once

#include <array>
#include <string_view>

#include "host/Host.h"
#include "screen/ScreenNames.h"

namespace muse::testing {

// One object of the app's screen: its name, its tag if any, and the parts it carries.
struct LaidOutObject {
  std::string_view name;
  std::string_view tag;
  bool label = false;
  bool image = false;
  bool animator = false;
};

// Every object the core looks for, as the app lays it out. Header-only, so that the benches,
// built without the tests, lay out the same screen.
inline constexpr std::array<LaidOutObject, 27> kStandardLayout{{
    {names::kNPCname, {}, true},
    {names::kAlignment, {}, true},
    {names::kGoal, {}, true},
    {names::kHow, {}, true},
    {names::kParticularity, {}, true},
    {names::kMagical, {}, true},
    {names::kPlace, {}, true},
    {names::kNPCnameRow, {}, false, false, true},
    {names::kAlignmentRow, {}, false, false, true},
    {names::kGoalRow, {}, false, false, true},
    {names::kHowRow, {}, false, false, true},
    {names::kParticularityRow, {}, false, false, true},
    {names::kMagicalRow, {}, false, false, true},
    {names::kPlaceRow, {}, false, false, true},
    {names::kNPCPanel, {}},
    {names::kMagicalPanel, {}},
    {names::kPlacePanel, {}},
    {names::kFrenchFlag, {}},
    {names::kEnglishFlag, {}},
    {names::kGenerator, {}},
    {names::kRotator, {}, false, false, true},
    {names::kCopyConfirmation, {}, false, false, true},
    {names::kNotice, {}, false, false, true},
    {"Background", names::kThemedTag, false, true},
    {"ResultGlow", names::kGlowTag, false, true, true},
    {"Frame", names::kThemedTag, false, true},
    {"FlagGlow", names::kGlowTag, false, true, true},
}};

// The colours of the three themes, red, blue and green, as the app has them.
inline ThemePalette StandardPalette() {
  return {{{200, 40, 40, 255}, {40, 60, 200, 255}, {30, 160, 60, 255}},
          {{255, 120, 120, 128}, {120, 160, 255, 128}, {120, 255, 150, 128}}};
}

}  // namespace muse::testing
