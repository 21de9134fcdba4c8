#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "screen/Color.h"

namespace muse {

class FaultLog;
class Generator;
class Scene;
class ScreenObject;

// Recolours the themed images and the glow images with one of three themes.
class ThemeManager {
 public:
  std::vector<Color> ColorList;
  std::vector<Color> GlowColorList;
  ::muse::Generator* Generator = nullptr;
  std::vector<ScreenObject*> themedObjects;

  FaultLog* faults = nullptr;

  // Collects the objects tagged "themed", once, before any start-up step.
  void OnCreate(Scene& scene);

  void Red();
  void Blue();
  void Green();

 private:
  void Apply(std::size_t theme);
  void Tint(const std::vector<ScreenObject*>& objects, const std::vector<Color>& colors,
            const char* listName, const char* kind, std::size_t theme);
};

}  // namespace muse
