#pragma once

#include <string>
#include <vector>

#include "content/Records.h"

namespace muse {

class AnimationController;
class FaultLog;
class Generator;
class Localisation;
class ScreenObject;

// The content store: the name syllables, the seven bilingual tables and the
// current language, with the operations that carry the language to the screen.
class NPCGenerator {
 public:
  ::muse::Generator* Generator = nullptr;
  std::vector<std::string> NamePart_List;
  std::vector<Alignment_data> Alignment_List;
  std::vector<Goal_data> Goal_List;
  std::vector<How_data> How_List;
  std::vector<Particularity_data> Particularity_List;
  std::vector<ObjectType_data> ObjectType_List;
  std::vector<ObjectEnd_data> ObjectEnd_List;
  std::vector<Place_data> Place_List;
  std::string language;
  ScreenObject* french_flag = nullptr;
  ScreenObject* english_flag = nullptr;
  AnimationController* Rotator = nullptr;

  Localisation* localisation = nullptr;
  FaultLog* faults = nullptr;

  // Each appends its built-in rows in order; running one twice doubles its table.
  void AddName();
  void AddAlignment();
  void AddGoal();
  void AddHow();
  void AddParticularity();
  void AddTypeObjects();
  void AddObjectsEnd();
  void AddPlaces();

  // English, every table filled, the screen in step with the language.
  void OnStart();
  // Makes the screen match `language`, normalising any code but "fr" to "en".
  void ActualizeLanguage();
  // Plays "rotation" and moves to the other language.
  void SwitchLanguage();

 private:
  void Apply(bool french);
  void SetFlagVisible(ScreenObject* flag, const char* field, bool visible);
};

}  // namespace muse
