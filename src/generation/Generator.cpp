/*
 * Turns random draws into text on the screen, one card at a time. GenerateCard walks kFieldTable,
 * lets DrawField draw each field of the requested card and ShowField write it, so the generator
 * holds only indices between the two steps. Because the indices stay, ActualizeText can rewrite
 * labels without a new draw. OnCreate has to run before MakeGlow has anything to animate.
 */
#include "generation/Generator.h"

#include "generation/Draw.h"
#include "generation/Field.h"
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

Generator::Generator() { text_.reserve(kTextCapacity); }

void Generator::OnCreate(Scene& scene) { glowObjects = scene.FindAllByTag(names::kGlowTag); }

void Generator::GenerateAll() {
  GenerateNPC();
  GenerateMagical();
  GeneratePlace();
  MakeGlow();
}

void Generator::GenerateNPC() { GenerateCard(Card::Character); }
void Generator::GenerateMagical() { GenerateCard(Card::Item); }
void Generator::GeneratePlace() { GenerateCard(Card::Place); }

void Generator::GenerateCard(Card card) {
  // FieldText dereferences this pointer without a check of its own, so the loop must not be
  // entered while it is null.
  if (NPCGenerator == nullptr) {
    Report(faults, "Generator.NPCGenerator is not wired: nothing to generate from");
    return;
  }
  for (const FieldInfo& field : kFieldTable) {
    // When DrawField returns false, ShowField is skipped and the label keeps its earlier text.
    if (field.card == card && DrawField(field, *this, faults)) {
      ShowField(field, *this, faults, text_);
    }
  }
}

// The name has no language and stays as it is.
void Generator::ActualizeText() {
  if (NPCGenerator == nullptr) {
    Report(faults, "Generator.NPCGenerator is not wired: nothing to show");
    return;
  }
  for (const FieldInfo& field : kFieldTable) {
    if (field.shape != Shape::Name) ShowField(field, *this, faults, text_);
  }
}

void Generator::MakeGlow() {
  for (ScreenObject* object : glowObjects) {
    // The animator is null both for a missing object and for an object without one; the branches
    // below tell the two apart, and the loop goes on to the next object either way.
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
  } else if (const auto card = CardOfCategory(NavigationManager->category)) {
    GenerateCard(*card);
  }
  MakeGlow();
}

}  // namespace muse
