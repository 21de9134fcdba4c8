/*
 * Starts a host on services that discard what they get, and can build further stores from that
 * host's wiring.
 */
#include "BenchCore.h"

#include "StandardLayout.h"

namespace muse::bench {

BenchCore::BenchCore(std::uint32_t seed)
    : random(seed),
      host(HostServices{&scene, &random, &log, &localisation, nullptr, &clipboard, &storage},
           testing::StandardPalette(), {}) {
  host.Run();
}

void BenchCore::FillFreshStore() {
  // emplace destroys the store of an earlier call first, so repeated runs never hold two.
  NPCGenerator& store = freshStore.emplace();
  store.Generator = host.store.Generator;
  store.french_flag = host.store.french_flag;
  store.english_flag = host.store.english_flag;
  store.Rotator = host.store.Rotator;
  store.localisation = host.store.localisation;
  store.faults = host.store.faults;
  store.OnStart();
}

}  // namespace muse::bench
