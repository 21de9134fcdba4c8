/*
 * Builds the in-memory screen from the layout table, giving each object just the parts its entry
 * flags, and wires hosts to it.
 */
#include "StandardScreen.h"

#include <utility>

#include "StandardLayout.h"

namespace muse::testing {

StandardScreen::StandardScreen() : palette(StandardPalette()) {
  for (const LaidOutObject& object : kStandardLayout) {
    std::vector<std::string> tags;
    if (!object.tag.empty()) tags.emplace_back(object.tag);
    MemoryObject& added = scene.Add(std::string(object.name), std::move(tags));
    if (object.label) added.WithLabel();
    if (object.image) added.WithImage();
    if (object.animator) added.WithAnimator();
  }
}

std::unique_ptr<Host> StandardScreen::MakeHost(std::string linkAddress) {
  // The host receives pointers to this screen's own members, so the screen must outlive it.
  return std::make_unique<Host>(
      HostServices{&scene, &random, &log, &localisation, &advertising, &clipboard, &storage},
      palette, AdSettings{"app-id-sample", "banner-unit-sample"}, std::move(linkAddress));
}

}  // namespace muse::testing
