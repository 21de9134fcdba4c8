/*
 * Keeps the screen in step with the store's language code. Both public operations settle the code
 * first and then hand over to Apply, which updates captions, flags and generated results in turn.
 * A part that is not wired is reported and skipped, so the others still change.
 */
#include "content/NPCGenerator.h"
#include "generation/Generator.h"
#include "screen/AnimationController.h"
#include "screen/FaultLog.h"
#include "screen/Localisation.h"
#include "screen/ScreenNames.h"
#include "screen/ScreenObject.h"

namespace muse {

void NPCGenerator::ActualizeLanguage() {
  const bool french = IsFrench(language);
  if (!french) language = "en";
  Apply(french);
}

// The new code is the opposite of what IsFrench says: "fr" becomes "en", and any other code
// becomes "fr".
void NPCGenerator::SwitchLanguage() {
  if (Rotator != nullptr) {
    Rotator->Fire(names::kRotationTrigger);
  } else {
    Report(faults, "NPCGenerator.Rotator is not wired: the flag does not turn");
  }
  const bool french = !IsFrench(language);
  language = french ? "fr" : "en";
  Apply(french);
}

void NPCGenerator::Apply(bool french) {
  if (localisation != nullptr) {
    localisation->SetLanguage(french ? names::kFrench : names::kEnglish);
  } else {
    Report(faults, "NPCGenerator.localisation is not wired: captions keep their language");
  }
  if (french) {
    SetFlagVisible(english_flag, "english_flag", false);
    SetFlagVisible(french_flag, "french_flag", true);
  } else {
    SetFlagVisible(english_flag, "english_flag", true);
    SetFlagVisible(french_flag, "french_flag", false);
  }
  // Refreshed last, once the language code and the captions have both changed.
  if (Generator != nullptr) {
    Generator->ActualizeText();
  } else {
    Report(faults, "NPCGenerator.Generator is not wired: results keep their language");
  }
}

void NPCGenerator::SetFlagVisible(ScreenObject* flag, const char* field, bool visible) {
  if (flag != nullptr) {
    flag->SetVisible(visible);
  } else {
    Report(faults, std::string("NPCGenerator.") + field + " is not wired");
  }
}

}  // namespace muse
