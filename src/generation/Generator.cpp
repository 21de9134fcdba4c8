#include "generation/Generator.h"

#include "content/NPCGenerator.h"
#include "generation/NavigationManager.h"
#include "screen/AnimationController.h"
#include "screen/FaultLog.h"
#include "screen/RandomSource.h"
#include "screen/Scene.h"
#include "screen/ScreenNames.h"
#include "screen/ScreenObject.h"
#include "screen/TextLabel.h"

namespace muse {
namespace {

// Long enough for any name or item of the tables, so that writing one never allocates.
constexpr std::size_t kTextCapacity = 128;

bool InRange(std::int32_t index, std::size_t count) {
  return index >= 0 && static_cast<std::size_t>(index) < count;
}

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
  return Draw(index, 0, static_cast<std::int32_t>(count), list);
}

bool Generator::Draw(std::int32_t& index, std::int32_t min, std::int32_t max,
                     std::string_view list) {
  if (max <= min) {
    Report(faults, "cannot draw from " + std::string(list) + ": it is empty");
    return false;
  }
  if (random == nullptr) {
    Report(faults, "Generator.random is not wired: nothing can be drawn");
    return false;
  }
  const std::int32_t drawn = random->Range(min, max);
  if (drawn < min || drawn >= max) {
    Report(faults, "random source gave a number outside the range asked for");
    return false;
  }
  index = drawn;
  return true;
}

template <class List>
void Generator::Show(TextLabel* label, std::string_view field, const List& list, std::int32_t index,
                     std::string_view listName) {
  if (label == nullptr) {
    Report(faults, "Generator." + std::string(field) + " has no text label");
  } else if (!InRange(index, list.size())) {
    Report(faults, std::string(listName) + " has no entry to show in " + std::string(field));
  } else {
    label->SetText(InLanguage(list[static_cast<std::size_t>(index)], Language()));
  }
}

void Generator::ShowName() {
  const auto& parts = NPCGenerator->NamePart_List;
  if (!InRange(rand_name1, parts.size()) || !InRange(rand_name2, parts.size()) ||
      !InRange(rand_name3, parts.size())) {
    Report(faults, "NamePart_List has no syllable to show in NPCname");
    return;
  }
  name_.assign(parts[static_cast<std::size_t>(rand_name1)]);
  name_.append(parts[static_cast<std::size_t>(rand_name2)]);
  if (rand_syllab != 2) name_.append(parts[static_cast<std::size_t>(rand_name3)]);
  // The empty syllable can come first; the name then starts with the next one, capitalised.
  if (!name_.empty() && name_.front() >= 'a' && name_.front() <= 'z') {
    name_.front() = static_cast<char>(name_.front() - 'a' + 'A');
  }
  if (NPCname != nullptr) {
    NPCname->SetText(name_);
  } else {
    Report(faults, "Generator.NPCname has no text label");
  }
}

void Generator::ShowMagical() {
  const auto& types = NPCGenerator->ObjectType_List;
  const auto& ends = NPCGenerator->ObjectEnd_List;
  if (magical == nullptr) {
    Report(faults, "Generator.magical has no text label");
    return;
  }
  if (!InRange(rand_magicalType, types.size()) || !InRange(rand_magicalEnd, ends.size())) {
    Report(faults, "ObjectType_List or ObjectEnd_List has no entry to show in magical");
    return;
  }
  const std::string_view language = Language();
  magicalText_.assign(InLanguage(types[static_cast<std::size_t>(rand_magicalType)], language));
  magicalText_.push_back(' ');
  magicalText_.append(InLanguage(ends[static_cast<std::size_t>(rand_magicalEnd)], language));
  magical->SetText(magicalText_);
}

std::string_view Generator::Language() const { return NPCGenerator->language; }

}  // namespace muse
