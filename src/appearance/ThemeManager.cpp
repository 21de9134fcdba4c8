/*
 * Recolours two groups of images when a theme is chosen: the tagged objects collected by OnCreate
 * and the glow objects held by the generator. Each theme is a position in both colour lists, and
 * the two groups are tinted independently, so a fault in one leaves the other working.
 */
#include "appearance/ThemeManager.h"

#include "generation/Generator.h"
#include "screen/FaultLog.h"
#include "screen/Image.h"
#include "screen/Scene.h"
#include "screen/ScreenNames.h"
#include "screen/ScreenObject.h"

namespace muse {
namespace {

// These are positions in ColorList and GlowColorList, so both lists must be filled in the order
// red, blue, green.
constexpr std::size_t kRed = 0;
constexpr std::size_t kBlue = 1;
constexpr std::size_t kGreen = 2;

}  // namespace

void ThemeManager::OnCreate(Scene& scene) { themedObjects = scene.FindAllByTag(names::kThemedTag); }

void ThemeManager::Red() { Apply(kRed); }
void ThemeManager::Blue() { Apply(kBlue); }
void ThemeManager::Green() { Apply(kGreen); }

void ThemeManager::Apply(std::size_t theme) {
  Tint(themedObjects, ColorList, "ColorList", "themed", theme);
  if (Generator != nullptr) {
    Tint(Generator->glowObjects, GlowColorList, "GlowColorList", "glow", theme);
  } else {
    Report(faults, "ThemeManager.Generator is not wired: glow images keep their colour");
  }
}

void ThemeManager::Tint(const std::vector<ScreenObject*>& objects, const std::vector<Color>& colors,
                        const char* listName, const char* kind, std::size_t theme) {
  // A short list leaves its whole group unchanged: theme 2 with two colours reports that it needs
  // 3.
  if (theme >= colors.size()) {
    const std::size_t needed = theme + 1;
    Report(faults, "theme " + std::to_string(theme) + " needs " + std::to_string(needed) +
                       (needed == 1 ? " colour in " : " colours in ") + listName + ", it has " +
                       std::to_string(colors.size()));
    return;
  }
  // Qualified because plain Tint here means the member function.
  const muse::Tint tint = ToTint(colors[theme]);
  for (ScreenObject* object : objects) {
    Image* image = object != nullptr ? object->Picture() : nullptr;
    if (image != nullptr) {
      image->SetTint(tint);
    } else if (object == nullptr) {
      Report(faults, std::string("a ") + kind + " object of the screen is missing");
    } else {
      Report(faults,
             std::string(kind) + " object \"" + std::string(object->Name()) + "\" has no image");
    }
  }
}

}  // namespace muse
