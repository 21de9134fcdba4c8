#include "generation/Generator.h"

#include "content/NPCGenerator.h"
#include "generation/Draw.h"
#include "generation/NavigationManager.h"
#include "generation/ResultText.h"
#include "screen/AnimationController.h"
#include "screen/FaultLog.h"
#include "screen/Scene.h"
#include "screen/ScreenNames.h"
#include "screen/ScreenObject.h"

namespace muse {
namespace {

// Long enough for any name or item of the tables, so that writing one never allocates.
constexpr std::size_t kTextCapacity = 128;

}  // namespace

Generator::Generator() {
  name_.reserve(kTextCapacity);
  magicalText_.reserve(kTextCapacity);
}

void Generator::OnCreate(Scene& scene) { glowObjects = scene.FindAllByTag(names::kGlowTag); }

void Generator::GenerateAll() {
  GenerateNPC();
  GenerateMagical();
  GeneratePlace();
  MakeGlow();
}

void Generator::GenerateNPC() {
  if (NPCGenerator == nullptr) {
    Report(faults, "Generator.NPCGenerator is not wired: nothing to generate from");
    return;
  }
  const auto& store = *NPCGenerator;
  const std::size_t syllables = store.NamePart_List.size();
  const bool drewName = Draw(rand_name1, syllables, "NamePart_List") &&
                        Draw(rand_name2, syllables, "NamePart_List") &&
                        Draw(rand_name3, syllables, "NamePart_List");
  if (drewName) {
    Draw(rand_syllab, 2, 4, "the syllable counts");
    ShowName();
  }

  if (Draw(rand_align, store.Alignment_List.size(), "Alignment_List")) {
    Show(alignment, "alignment", store.Alignment_List, rand_align, "Alignment_List");
  }
  if (Draw(rand_goal, store.Goal_List.size(), "Goal_List")) {
    Show(goal, "goal", store.Goal_List, rand_goal, "Goal_List");
  }
  if (Draw(rand_how, store.How_List.size(), "How_List")) {
    Show(how, "how", store.How_List, rand_how, "How_List");
  }
  if (Draw(rand_particularity, store.Particularity_List.size(), "Particularity_List")) {
    Show(particularity, "particularity", store.Particularity_List, rand_particularity,
         "Particularity_List");
  }
}

void Generator::GenerateMagical() {
  if (NPCGenerator == nullptr) {
    Report(faults, "Generator.NPCGenerator is not wired: nothing to generate from");
    return;
  }
  const bool drewType =
      Draw(rand_magicalType, NPCGenerator->ObjectType_List.size(), "ObjectType_List");
  const bool drewEnd = Draw(rand_magicalEnd, NPCGenerator->ObjectEnd_List.size(), "ObjectEnd_List");
  if (drewType && drewEnd) ShowMagical();
}

void Generator::GeneratePlace() {
  if (NPCGenerator == nullptr) {
    Report(faults, "Generator.NPCGenerator is not wired: nothing to generate from");
    return;
  }
  if (Draw(rand_place1, NPCGenerator->Place_List.size(), "Place_List")) {
    Show(place, "place", NPCGenerator->Place_List, rand_place1, "Place_List");
  }
}

void Generator::ActualizeText() {
  if (NPCGenerator == nullptr) {
    Report(faults, "Generator.NPCGenerator is not wired: nothing to show");
    return;
  }
  const auto& store = *NPCGenerator;
  Show(alignment, "alignment", store.Alignment_List, rand_align, "Alignment_List");
  Show(goal, "goal", store.Goal_List, rand_goal, "Goal_List");
  Show(how, "how", store.How_List, rand_how, "How_List");
  Show(particularity, "particularity", store.Particularity_List, rand_particularity,
       "Particularity_List");
  ShowMagical();
  Show(place, "place", store.Place_List, rand_place1, "Place_List");
}

void Generator::MakeGlow() {
  for (ScreenObject* object : glowObjects) {
    AnimationController* animator = object != nullptr ? object->Animator() : nullptr;
    if (animator != nullptr) {
      animator->Fire(names::kGlowTrigger);
    } else if (object == nullptr) {
      Report(faults, "a glow object of the screen is missing");
    } else {
      Report(faults,
             "glow object \"" + std::string(object->Name()) + "\" has no animation controller");
    }
  }
}

void Generator::Generate() {
  if (NavigationManager == nullptr) {
    Report(faults, "Generator.NavigationManager is not wired: no category to renew");
  } else if (NavigationManager->category == "NPC") {
    GenerateNPC();
  } else if (NavigationManager->category == "magical") {
    GenerateMagical();
  } else if (NavigationManager->category == "place") {
    GeneratePlace();
  }
  MakeGlow();
}

bool Generator::Draw(std::int32_t& index, std::size_t count, std::string_view list) {
  return DrawIndex(random, faults, index, 0, static_cast<std::int32_t>(count), list);
}

bool Generator::Draw(std::int32_t& index, std::int32_t min, std::int32_t max,
                     std::string_view list) {
  return DrawIndex(random, faults, index, min, max, list);
}

template <class List>
void Generator::Show(TextLabel* label, std::string_view field, const List& list, std::int32_t index,
                     std::string_view listName) {
  ShowEntry(faults, label, field, list, index, listName, Language());
}

void Generator::ShowName() {
  ::muse::ShowName(faults, NPCname, NPCGenerator->NamePart_List, rand_name1, rand_name2, rand_name3,
                   rand_syllab, name_);
}

void Generator::ShowMagical() {
  ShowItem(faults, magical, NPCGenerator->ObjectType_List, NPCGenerator->ObjectEnd_List,
           rand_magicalType, rand_magicalEnd, Language(), magicalText_);
}

std::string_view Generator::Language() const { return NPCGenerator->language; }

}  // namespace muse
