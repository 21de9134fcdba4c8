#include "content/NPCGenerator.h"

#include <span>

#include "content/tables/Rows.h"
#include "screen/FaultLog.h"

namespace muse {
namespace {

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

}  // namespace muse
