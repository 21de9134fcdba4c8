#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ads/AdsManager.h"
#include "appearance/ThemeManager.h"
#include "content/NPCGenerator.h"
#include "generation/Generator.h"
#include "generation/NavigationManager.h"
#include "screen/Color.h"
#include "screen/FaultLog.h"
#include "session/Session.h"

namespace muse {

class AdvertisingPackage;
class Clipboard;
class DebugLog;
class Localisation;
class RandomSource;
class Scene;

// What the platform lends the core for the whole run; any of it may be missing.
struct HostServices {
  Scene* scene = nullptr;
  RandomSource* random = nullptr;
  DebugLog* log = nullptr;
  Localisation* localisation = nullptr;
  AdvertisingPackage* advertising = nullptr;
  Clipboard* clipboard = nullptr;
};

// The screen's colours, by theme index: red, blue, green.
struct ThemePalette {
  std::vector<Color> main;
  std::vector<Color> glow;
};

struct AdSettings {
  std::string applicationId;
  std::string bannerUnitId;
};

// Creates the five components and the session, wires them to each other and to the
// screen's objects by name, and runs the creation phase, then the start-up phase.
class Host {
 public:
  Host(HostServices services, ThemePalette palette, AdSettings adSettings);
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Wire, then the creation phase, then the start-up phase.
  void Run();
  void Wire();
  void RunCreation();
  void RunStartUp();

  // The screen's operations: each host binds its controls to these and does nothing else.
  void ShowNPCPanel();
  void ShowMagicalPanel();
  void ShowPlacePanel();
  // The open card renewed, and kept as its newest result.
  void Generate();
  void SwitchLanguage();
  void Red();
  void Blue();
  void Green();
  // Redraws the field whose label is named `label`, such as "goal"; another name is reported
  // and changes nothing.
  void Redraw(std::string_view label);
  void Back();
  void Forward();
  void Copy();
  bool CanGoBack() const;
  bool CanGoForward() const;

  NPCGenerator store;
  ::muse::Generator generator;
  ::muse::NavigationManager navigation;
  ThemeManager themes;
  AdsManager ads;
  ::muse::Session session;

 private:
  HostServices services_;
  FaultLog faults_;
};

}  // namespace muse
