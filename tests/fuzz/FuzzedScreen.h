#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <memory>

#include "FuzzedRandom.h"
#include "MemoryScreen.h"
#include "host/Host.h"

namespace muse::fuzz {

// The app's screen as the bytes wire it: any object may be missing or lack its label, image or
// animation, any service may be absent, and the colour lists may be short. Links are made after
// an address.
struct FuzzedScreen {
  explicit FuzzedScreen(FuzzedDataProvider& bytes);

  std::unique_ptr<Host> MakeHost();

  testing::MemoryScene scene;
  FuzzedRandom random;
  testing::MemoryLog log;
  testing::MemoryLocalisation localisation;
  testing::MemoryAdvertising advertising;
  testing::MemoryClipboard clipboard;
  testing::MemoryStorage storage;
  ThemePalette palette;

  bool HasStorage() const;

 private:
  std::uint8_t missingServices_ = 0;
};

}  // namespace muse::fuzz
