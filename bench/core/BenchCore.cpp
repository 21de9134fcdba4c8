#include "BenchCore.h"

namespace muse::bench {
namespace {

ThemePalette Palette() {
  return {{{200, 40, 40, 255}, {40, 60, 200, 255}, {30, 160, 60, 255}},
          {{255, 120, 120, 128}, {120, 160, 255, 128}, {120, 255, 150, 128}}};
}

}  // namespace

BenchCore::BenchCore(std::uint32_t seed)
    : random(seed),
      host(HostServices{&scene, &random, &log, &localisation, nullptr}, Palette(), {}) {
  host.Run();
}

void BenchCore::FillFreshStore() {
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
