#pragma once

#include <memory>

#include "MemoryScreen.h"
#include "host/Host.h"

namespace muse::testing {

// A screen with every object the core looks for, as the app lays it out:
// seven labels and their rows, three panels, two flags, the rotator, the copy
// confirmation, the notice, the generator's holder, two glow images and two themed images.
struct StandardScreen {
  StandardScreen();

  // A host wired to this screen, making its links after `linkAddress`; `Run()` is left to the
  // test.
  std::unique_ptr<Host> MakeHost(std::string linkAddress = {});

  MemoryObject& Object(std::string_view name) { return *scene.Get(name); }

  MemoryScene scene;
  ScriptedRandom random;
  MemoryLog log;
  MemoryLocalisation localisation;
  MemoryAdvertising advertising;
  MemoryClipboard clipboard;
  MemoryStorage storage;
  ThemePalette palette;
};

}  // namespace muse::testing
