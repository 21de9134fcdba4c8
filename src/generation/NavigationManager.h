#pragma once

#include <string>

namespace muse {

class DebugLog;
class FaultLog;
class Scene;
class ScreenObject;

// Shows one category panel at a time and remembers which category is current.
class NavigationManager {
 public:
  ScreenObject* NPCPanel = nullptr;
  ScreenObject* MagicalPanel = nullptr;
  ScreenObject* PlacePanel = nullptr;
  std::string category;

  Scene* scene = nullptr;
  DebugLog* log = nullptr;
  FaultLog* faults = nullptr;

  // The character panel, then the first generation through the object named "Generator".
  void OnStart();

  void ShowNPCPanel();
  void ShowMagicalPanel();
  void ShowPlacePanel();

 private:
  void Show(const char* newCategory, bool npc, bool magical, bool place);
  void SetVisible(ScreenObject* panel, const char* field, bool visible);
};

}  // namespace muse
