/*
 * Fills the content store from the built-in tables and carries its language to the screen. OnStart
 * appends every table and then applies English; later changes go through SwitchLanguage or
 * ActualizeLanguage, and both end in Apply. The rows are copied into the store's own strings, so
 * its lists can change without touching the built-in tables.
 */
#include "content/NPCGenerator.h"

#include <span>

#include "content/tables/Rows.h"
#include "generation/Generator.h"
#include "screen/AnimationController.h"
#include "screen/FaultLog.h"
#include "screen/Localisation.h"
#include "screen/ScreenNames.h"
#include "screen/ScreenObject.h"

namespace muse {
namespace {

// Record's constructor takes French first, then English; both are strings, so swapping them would
// still compile and would exchange the languages.
template <class Record>
void Append(std::vector<Record>& list, std::span<const tables::BilingualRow> rows) {
  list.reserve(list.size() + rows.size());
  for (const auto& row : rows) list.emplace_back(std::string(row.fr), std::string(row.en));
}

}  // namespace

void NPCGenerator::AddName() {
  const auto rows = tables::NameRows();
  NamePart_List.reserve(NamePart_List.size() + rows.size());
  for (const auto syllable : rows) NamePart_List.emplace_back(syllable);
}

void NPCGenerator::AddAlignment() { Append(Alignment_List, tables::AlignmentRows()); }
void NPCGenerator::AddGoal() { Append(Goal_List, tables::GoalRows()); }
void NPCGenerator::AddHow() { Append(How_List, tables::HowRows()); }
void NPCGenerator::AddParticularity() { Append(Particularity_List, tables::ParticularityRows()); }
void NPCGenerator::AddTypeObjects() { Append(ObjectType_List, tables::ObjectTypeRows()); }
void NPCGenerator::AddObjectsEnd() { Append(ObjectEnd_List, tables::ObjectEndRows()); }
void NPCGenerator::AddPlaces() { Append(Place_List, tables::PlaceRows()); }

// The tables come before ActualizeLanguage because that call reaches Generator->ActualizeText,
// which then runs against a full store. Any language set earlier is replaced by English.
void NPCGenerator::OnStart() {
  language = "en";
  AddName();
  AddAlignment();
  AddGoal();
  AddHow();
  AddParticularity();
  AddTypeObjects();
  AddObjectsEnd();
  AddPlaces();
  ActualizeLanguage();
}

void NPCGenerator::ActualizeLanguage() {
  const bool french = IsFrench(language);
  if (!french) language = "en";
  Apply(french);
}

void NPCGenerator::SwitchLanguage() {
  if (Rotator != nullptr) {
    Rotator->Fire(names::kRotationTrigger);
  } else {
    Report(faults, "NPCGenerator.Rotator is not wired: the flag does not turn");
  }
  const bool french = !IsFrench(language);
  // Stored before Apply, since ActualizeText is given no language of its own.
  language = french ? "fr" : "en";
  Apply(french);
}

void NPCGenerator::Apply(bool french) {
  if (localisation != nullptr) {
    localisation->SetLanguage(french ? names::kFrench : names::kEnglish);
  } else {
    Report(faults, "NPCGenerator.localisation is not wired: captions keep their language");
  }
  // The outgoing flag is hidden before the other is shown, so the two are not both turned on
  // midway.
  if (french) {
    SetFlagVisible(english_flag, "english_flag", false);
    SetFlagVisible(french_flag, "french_flag", true);
  } else {
    SetFlagVisible(english_flag, "english_flag", true);
    SetFlagVisible(french_flag, "french_flag", false);
  }
  if (Generator != nullptr) {
    Generator->ActualizeText();
  } else {
    Report(faults, "NPCGenerator.Generator is not wired: results keep their language");
  }
}

// `field` is used only to name the missing flag in the fault report.
void NPCGenerator::SetFlagVisible(ScreenObject* flag, const char* field, bool visible) {
  if (flag != nullptr) {
    flag->SetVisible(visible);
  } else {
    Report(faults, std::string("NPCGenerator.") + field + " is not wired");
  }
}

}  // namespace muse
