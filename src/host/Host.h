#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdsManager.h"
#include "appearance/ThemeManager.h"
#include "content/NPCGenerator.h"
#include "generation/Field.h"
#include "generation/Generator.h"
#include "generation/NavigationManager.h"
#include "screen/Color.h"
#include "screen/FaultLog.h"
#include "session/Session.h"

namespace muse {

class AdvertisingPackage;
class AnimationController;
class Clipboard;
class DebugLog;
class KeptStorage;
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
  KeptStorage* storage = nullptr;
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
// screen's objects by name, and runs the creation phase, then the start-up phase, which reads
// the kept results. Links are made after `linkAddress`, the web app's address; without one,
// none is made, though any link still opens.
class Host {
 public:
  Host(HostServices services, ThemePalette palette, AdSettings adSettings,
       std::string linkAddress = {});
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

  // Locks or unlocks the character's field whose label is named `label` against Generate.
  void ToggleLock(std::string_view label);
  bool Locked(std::string_view label) const;

  // Keeps the open card's result on the device; the notice says how that went.
  void Keep();
  // The kept results, newest first: how many, and each as its card's copied text in the
  // language of the moment, valid until the next call.
  std::size_t KeptCount() const;
  std::string_view KeptText(std::size_t position);
  // Makes the kept result at `position` its card's current result and opens that card.
  void OpenKept(std::size_t position);
  void CopyKept(std::size_t position);
  void RemoveKept(std::size_t position);

  // Whether links are made: whether the build gave the web app's address.
  bool CanShare() const { return !linkAddress_.empty(); }
  // The link to the open card's result, or to the kept result at `position`, in the language of
  // the moment and valid until the next call; empty where no link is made.
  std::string_view ShareLink();
  std::string_view KeptLink(std::size_t position);
  // Puts that link on the clipboard, for a screen that shares by copying.
  void CopyShareLink();
  void CopyKeptLink(std::size_t position);
  // Opens the result `link` holds on its card, in its language; a link that cannot be read
  // changes nothing and the notice says so.
  void OpenLink(std::string_view link);

  NPCGenerator store;
  ::muse::Generator generator;
  ::muse::NavigationManager navigation;
  ThemeManager themes;
  AdsManager ads;
  ::muse::Session session;

 private:
  // The field shown by the label named `label`; another name is reported.
  std::optional<Field> RowField(std::string_view label);
  void ShowCard(Card card);

  HostServices services_;
  std::string linkAddress_;
  FaultLog faults_;
};

}  // namespace muse
