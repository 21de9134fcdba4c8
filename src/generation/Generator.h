#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace muse {

enum class Card;
class FaultLog;
class NavigationManager;
class NPCGenerator;
class RandomSource;
class Scene;
class ScreenObject;
class TextLabel;

// Draws a character, a magic item and a place, keeps them as indices and
// writes them into the labels in the current language.
class Generator {
 public:
  Generator();

  ::muse::NavigationManager* NavigationManager = nullptr;
  ::muse::NPCGenerator* NPCGenerator = nullptr;
  TextLabel* NPCname = nullptr;
  TextLabel* alignment = nullptr;
  TextLabel* goal = nullptr;
  TextLabel* how = nullptr;
  TextLabel* particularity = nullptr;
  TextLabel* magical = nullptr;
  TextLabel* place = nullptr;
  std::int32_t rand_name1 = 0;
  std::int32_t rand_name2 = 0;
  std::int32_t rand_name3 = 0;
  std::int32_t rand_syllab = 0;
  std::int32_t rand_align = 0;
  std::int32_t rand_goal = 0;
  std::int32_t rand_how = 0;
  std::int32_t rand_particularity = 0;
  std::int32_t rand_magicalType = 0;
  std::int32_t rand_magicalEnd = 0;
  std::int32_t rand_place1 = 0;
  std::vector<ScreenObject*> glowObjects;

  RandomSource* random = nullptr;
  FaultLog* faults = nullptr;

  // Collects the objects tagged "glow", once, before any start-up step.
  void OnCreate(Scene& scene);

  void GenerateAll();
  void GenerateNPC();
  void GenerateMagical();
  void GeneratePlace();
  // Shows the current selection again in the current language; draws nothing.
  void ActualizeText();
  void MakeGlow();
  // Renews the navigation's current category only, then glows.
  void Generate();

 private:
  // Draws and shows the fields of `card`, in the field table's order.
  void GenerateCard(Card card);

  // Kept between operations so that a generation allocates nothing once warm.
  std::string text_;
};

}  // namespace muse
