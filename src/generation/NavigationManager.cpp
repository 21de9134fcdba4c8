/*
 * Keeps one of three panels visible and records the matching category, which Generator::Generate
 * reads to choose the card to renew. The Show functions for the panels all pass through Show, so
 * the category and the visible panel change together. OnStart also triggers the first generation,
 * reaching the generator through the scene.
 */
#include "generation/NavigationManager.h"

#include "generation/Generator.h"
#include "screen/DebugLog.h"
#include "screen/FaultLog.h"
#include "screen/Scene.h"
#include "screen/ScreenNames.h"
#include "screen/ScreenObject.h"

namespace muse {

void NavigationManager::OnStart() {
  category = "NPC";
  ShowNPCPanel();

  // Each lookup tolerates a null from the one before it, so a missing scene is reported in the
  // same words as a missing object.
  ScreenObject* holder = scene != nullptr ? scene->FindByName(names::kGenerator) : nullptr;
  Generator* generator = holder != nullptr ? holder->AttachedGenerator() : nullptr;
  if (generator == nullptr) {
    Report(faults, holder == nullptr ? "no screen object named \"Generator\": nothing generated"
                                     : "screen object \"Generator\" carries no generator");
    return;
  }
  // All three cards are filled here, so switching panels later only changes visibility and needs
  // no draw.
  generator->GenerateAll();
  if (log != nullptr) log->Line("generate");
}

void NavigationManager::ShowNPCPanel() { Show("NPC", true, false, false); }
void NavigationManager::ShowMagicalPanel() { Show("magical", false, true, false); }
void NavigationManager::ShowPlacePanel() { Show("place", false, false, true); }

void NavigationManager::Show(const char* newCategory, bool npc, bool magical, bool place) {
  category = newCategory;
  SetVisible(NPCPanel, "NPCPanel", npc);
  SetVisible(MagicalPanel, "MagicalPanel", magical);
  SetVisible(PlacePanel, "PlacePanel", place);
}

void NavigationManager::SetVisible(ScreenObject* panel, const char* field, bool visible) {
  if (panel != nullptr) {
    panel->SetVisible(visible);
  } else {
    Report(faults, std::string("NavigationManager.") + field + " is not wired");
  }
}

}  // namespace muse
