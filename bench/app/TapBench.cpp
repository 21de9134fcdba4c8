// Taps the real screen, each control a thousand times, and prints as JSON the time from
// each tap to the next swapped frame that shows its effect, the work of the tap and that
// frame, and the peak memory after start-up, after a few taps of each kind and after all
// of them, on whichever platform Qt is given (offscreen, or xcb in an X window):
//   muse_tap_bench [TAPS]
// Taps come at a random moment between frames, as a finger's would.
//
// Under callgrind started with --instr-atstart=no, it counts the instructions of TAPS taps of
// one KIND instead, from each press to its frame's swap, on every thread, after as many taps
// uncounted:
//   muse_tap_bench --count KIND TAPS
// where KIND is one of the names below, such as themes or generate_npc.
//
// For memory, it taps every control of every kind in turn, each tap as soon as the last one's
// frame has come, TAPS times after a few of each kind, and prints the resident memory and the
// heap's figures every STEP taps:
//   muse_tap_bench --memory TAPS STEP
#include <QtQml/qqmlextensionplugin.h>
#include <malloc.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "probe/FrameProbe.h"
#include "probe/Tapper.h"
#include "startup/Launch.h"

Q_IMPORT_QML_PLUGIN(MusePlugin)

namespace {

using muse::bench::TapKind;
using muse::bench::Tapper;

const std::vector<TapKind>& Kinds() {
  static const std::vector<TapKind> kinds{
      {"generate_npc", "npcTab", {"generateButton"}, "NPCname"},
      {"generate_magical", "magicalTab", {"generateButton"}, "magical"},
      {"generate_place", "placeTab", {"generateButton"}, "place"},
      {"flag", nullptr, {"flagButton"}, "flag"},
      {"themes", nullptr, {"redTheme", "blueTheme", "greenTheme"}, "tint"},
      {"redraw_row", "npcTab", {"goalRow"}, "goal"},
      // One step back from the newest result of a full history, then forward to it again.
      {"walk", "npcTab", {"backButton", "forwardButton"}, "NPCname", {"back", "forward"}},
      {"copy", nullptr, {"copyButton"}, "copied"},
  };
  return kinds;
}

// `taps` taps of the kind named `name`, counted, after as many uncounted; false when there is
// no such kind or a frame never came.
bool CountKind(Tapper& tapper, const std::string& name, int taps) {
  const auto kind = std::find_if(Kinds().begin(), Kinds().end(),
                                 [&](const TapKind& candidate) { return candidate.name == name; });
  if (kind == Kinds().end()) {
    std::fprintf(stderr, "no kind of tap is named %s\n", name.c_str());
    return false;
  }
  // Every kind on the same screen as the theme taps, which mark a swatch chosen.
  if (tapper.Tap("blueTheme", "tint").toFrameMs < 0) return false;
  if (kind->tab != nullptr) tapper.Tap(kind->tab);
  for (int i = 0; i < 2 * taps; ++i) {
    if (i == taps) tapper.Count(true);
    if (tapper.Tap(kind->controls[static_cast<std::size_t>(i) % kind->controls.size()], kind->shows)
            .toFrameMs < 0) {
      std::fprintf(stderr, "no frame showed tap %d of %s\n", i, kind->name);
      return false;
    }
  }
  tapper.Count(false);
  std::printf("{\"kind\": \"%s\", \"taps\": %d}\n", kind->name, taps);
  return true;
}

// What the process holds now: its resident memory by kind of mapping, and glibc's heap.
void PrintMemory(int taps) {
  long heap = 0;
  long anonymous = 0;
  long files = 0;
  std::ifstream smaps("/proc/self/smaps");
  long* current = nullptr;
  for (std::string line; std::getline(smaps, line);) {
    if (line.rfind("Rss:", 0) == 0) {
      if (current != nullptr) *current += std::stol(line.substr(4));
      continue;
    }
    // A mapping's first line: its range, then its permissions, offset, device, inode and path.
    const auto range = line.find('-');
    if (range == std::string::npos || line.find(':') < range) continue;
    const auto path = line.find('/');
    const bool named = line.find('[') != std::string::npos;
    current = path != std::string::npos                  ? &files
              : line.find("[heap]") != std::string::npos ? &heap
              : named                                    ? nullptr
                                                         : &anonymous;
  }
  const struct mallinfo2 figures = mallinfo2();
  std::printf(
      "{\"taps\": %d, \"rss_kib\": %ld, \"heap_rss_kib\": %ld, \"anonymous_rss_kib\": %ld, "
      "\"file_rss_kib\": %ld, \"malloc_arena_kib\": %zu, \"malloc_mapped_kib\": %zu, "
      "\"malloc_in_use_kib\": %zu, \"malloc_free_kib\": %zu}",
      taps, muse::bench::ResidentKiB(), heap, anonymous, files, figures.arena / 1024,
      figures.hblkhd / 1024, (figures.uordblks + figures.hblkhd) / 1024, figures.fordblks / 1024);
  std::fflush(stdout);
}

// Every control of every kind in turn, each tab opened only when another is open, `taps`
// times, printing the memory every `step` taps; false when a frame never came.
bool TapForMemory(Tapper& tapper, int taps, int step) {
  tapper.Pace(false);
  std::printf("{\"memory\": [");
  PrintMemory(0);
  const char* open = nullptr;
  int tapped = 0;
  while (tapped < taps) {
    for (const TapKind& kind : Kinds()) {
      std::vector<std::pair<const char*, const char*>> sequence;
      if (kind.tab != nullptr && (open == nullptr || std::string(open) != kind.tab)) {
        sequence.emplace_back(kind.tab, nullptr);
        open = kind.tab;
      }
      for (const char* control : kind.controls) sequence.emplace_back(control, kind.shows);
      for (const auto& [control, shows] : sequence) {
        if (tapper.Tap(control, shows).toFrameMs < 0) {
          std::fprintf(stderr, "no frame showed tap %d (%s)\n", tapped, control);
          return false;
        }
        if (++tapped % step == 0) {
          std::printf(", ");
          PrintMemory(tapped);
        }
        if (tapped == taps) break;
      }
      if (tapped == taps) break;
    }
  }
  std::printf("]}\n");
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  const auto app = muse::app::OpenApplication(argc, argv);
  const std::string mode = argc > 1 ? argv[1] : "";
  const bool counting = mode == "--count";
  const bool memory = mode == "--memory";
  if ((counting || memory) && argc != 4) {
    std::fprintf(stderr, "usage: %s [TAPS] | --count KIND TAPS | --memory TAPS STEP\n", argv[0]);
    return 2;
  }
  const char* given = counting ? argv[3] : memory ? argv[2] : argc > 1 ? argv[1] : nullptr;
  const int taps = given != nullptr ? std::atoi(given) : 1000;
  // Made before the engine so that it outlives the window whose render thread calls it.
  std::optional<Tapper> tapper;
  QQmlEngine engine;
  const auto screen = muse::app::Launch(engine);
  QQuickWindow* window = screen.get();
  if (window == nullptr) return EXIT_FAILURE;
  muse::bench::OnFrameShowing(
      window, [] { return true; }, [] { QCoreApplication::exit(EXIT_SUCCESS); });
  if (QGuiApplication::exec() != EXIT_SUCCESS) return EXIT_FAILURE;
  const long afterStart = muse::bench::PeakResidentKiB();

  tapper.emplace(window);
  if (counting) return CountKind(*tapper, argv[2], taps) ? EXIT_SUCCESS : EXIT_FAILURE;
  // A few of each first: French glyphs and every theme's textures are made once.
  if (!TapEveryKind(*tapper, Kinds(), 20, false)) return EXIT_FAILURE;
  if (memory) return TapForMemory(*tapper, taps, std::atoi(argv[3])) ? EXIT_SUCCESS : EXIT_FAILURE;
  const long afterWarmUp = muse::bench::PeakResidentKiB();
  std::printf("{\"kinds\": {");
  if (!TapEveryKind(*tapper, Kinds(), taps, true, true)) return EXIT_FAILURE;
  std::printf("}, \"peak_kib\": {\"start\": %ld, \"warm\": %ld, \"taps\": %ld}}\n", afterStart,
              afterWarmUp, muse::bench::PeakResidentKiB());
  return EXIT_SUCCESS;
}
