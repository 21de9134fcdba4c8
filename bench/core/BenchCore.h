#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "NullScreen.h"
#include "SeededRandom.h"
#include "host/Host.h"

namespace muse::bench {

// Every measurement draws the same sequence, so that runs compare.
inline constexpr std::uint32_t kBenchSeed = 20240;

// A started core on the null screen, drawing from a seeded uniform source.
struct BenchCore {
  explicit BenchCore(std::uint32_t seed);

  // Replaces `freshStore` by a new store wired like the host's and runs its start-up.
  void FillFreshStore();

  NullScene scene;
  testing::SeededRandom random;
  NullLog log;
  NullLocalisation localisation;
  NullClipboard clipboard;
  NullStorage storage;
  Host host;
  std::optional<NPCGenerator> freshStore;
  // What an operation writes out, such as a link, kept between runs as a host keeps it.
  std::string text;
};

}  // namespace muse::bench
