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
#include <QtQml/qqmlextensionplugin.h>
#include <malloc.h>
#include <valgrind/callgrind.h>

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QTimer>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "host/ItemSearch.h"
#include "probe/FrameProbe.h"
#include "startup/Launch.h"

Q_IMPORT_QML_PLUGIN(MusePlugin)

namespace {

using muse::app::FindItemByName;
using muse::bench::MonotonicNs;

// A kind of tap: the tab to open first, the controls tapped in turn, and what the
// frame must show, read right after the tap. With `each` named, every control is
// tapped as often as the kind asks and timed under its own name.
struct TapKind {
  const char* name;
  const char* tab;
  std::vector<const char*> controls;
  const char* shows;
  std::vector<const char*> each = {};
};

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

// One tap's figures: from the press to the swap of the frame that shows its effect, and the
// work in that time, which leaves out the event loop's sleeps until the frame is due and the
// wait for the render thread to finish an earlier frame. The swap ends the work because a
// renderer may draw the pixels only then, as Mesa's llvmpipe does on the CPU.
struct TapTimes {
  double toFrameMs = -1;
  double workMs = -1;
  // The same work up to the end of the frame's render commands, before the swap.
  double issuedMs = -1;
};

// Taps and watches the frames on either render loop: on the threaded one the frame signals
// come from the render thread, where items may only be read while the scene is synchronised.
class Tapper : public QObject {
 public:
  explicit Tapper(QQuickWindow* window) : window_(window), phase_(20240601U) {
    timeout_.setSingleShot(true);
    // Under valgrind everything runs many times slower.
    timeout_.setInterval(RUNNING_ON_VALGRIND ? 120'000 : 1000);
    QObject::connect(&timeout_, &QTimer::timeout, &loop_, &QEventLoop::quit);
    const auto direct = Qt::DirectConnection;
    QObject::connect(
        window, &QQuickWindow::afterAnimating, window, [this] { polished_ = MonotonicNs(); },
        direct);
    QObject::connect(
        window, &QQuickWindow::beforeSynchronizing, window, [this] { syncStart_ = MonotonicNs(); },
        direct);
    QObject::connect(
        window, &QQuickWindow::afterSynchronizing, window, [this] { Synchronised(); }, direct);
    QObject::connect(
        window, &QQuickWindow::afterRendering, window,
        [this] {
          if (shown_ && issued_ < 0) issued_ = MonotonicNs();
        },
        direct);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [this] {
          lastSwap_ = MonotonicNs();
          if (!shown_ || swapped_ >= 0) return;
          swapped_ = MonotonicNs();
          if (counted_) CALLGRIND_STOP_INSTRUMENTATION;
          QMetaObject::invokeMethod(
              &loop_, [this] { loop_.quit(); }, Qt::QueuedConnection);
        },
        direct);
    // The event loop's sleeps between the tap and its frame are waits, not work. A sleep
    // ends at the first event handled after it: some dispatchers only announce their
    // waking once the timer that woke them has run, and here that timer may draw the frame.
    QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
        [this] { slept_ = MonotonicNs(); }, direct);
    QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this,
        [this] { Woke(); }, direct);
    qApp->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent*) override {
    Woke();
    return false;
  }

  // What the screen shows of `what`, as the check of a frame.
  QString State(const QString& what) const {
    if (what == "flag") return Item("french_flag")->isVisible() ? "fr" : "en";
    if (what == "tint") return Item("background")->property("tint").value<QColor>().name();
    if (what == "copied") return Item("CopyConfirmation")->isVisible() ? "shown" : "hidden";
    return Item(what)->property("text").toString();
  }

  // From now on each tap's instructions are counted, or no longer.
  void Count(bool counted) { counted_ = counted; }

  // A press and a release at the centre of `control`, and its figures once a frame shows
  // `shows` as it was right after the tap; negative when no frame came within a second.
  TapTimes Tap(const char* control, const char* shows = nullptr) {
    const QQuickItem* target = Item(control);
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    shows_ = shows;
    shown_ = false;
    issued_ = swapped_ = -1;
    idle_ = 0;
    if (counted_) {
      Quieten();
      CALLGRIND_START_INSTRUMENTATION;
    }
    const std::int64_t tapped = MonotonicNs();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, centre, window_->mapToGlobal(centre), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
      QCoreApplication::sendEvent(window_, &event);
    }
    if (shows != nullptr) expected_ = State(shows);
    armed_ = true;
    timeout_.start();
    loop_.exec();
    timeout_.stop();
    armed_ = false;
    TapTimes times;
    if (swapped_ >= 0) {
      times.toFrameMs = static_cast<double>(swapped_ - tapped) / 1e6;
      // Between the end of the polish and the start of the synchronisation the render thread
      // was still busy with an earlier frame or waiting for its turn.
      const std::int64_t queued = std::max<std::int64_t>(0, shownSyncStart_ - shownPolished_);
      const std::int64_t waits = idle_ + queued;
      times.workMs = static_cast<double>(swapped_ - tapped - waits) / 1e6;
      times.issuedMs = static_cast<double>(issued_ - tapped - waits) / 1e6;
    }
    Idle();
    return times;
  }

 private:
  QQuickItem* Item(const QString& name) const {
    return FindItemByName(window_->contentItem(), name);
  }

  // The GUI thread is blocked here, so the items may be read whichever thread renders.
  void Synchronised() {
    if (!armed_ || shown_) return;
    if (shows_ != nullptr && State(shows_) != expected_) return;
    shownSyncStart_ = syncStart_.load();
    shownPolished_ = polished_.load();
    shown_ = true;
  }

  void Woke() {
    if (slept_ < 0) return;
    if (armed_ && !shown_) idle_ += MonotonicNs() - slept_;
    slept_ = -1;
  }

  // Until no frame has come for a while: a mouse's tap hovers the control, which asks for a
  // frame of its own after the tap's, and a counted tap must not count the one before it.
  void Quieten() {
    const std::int64_t quiet = (RUNNING_ON_VALGRIND ? 3000 : 100) * std::int64_t{1'000'000};
    while (MonotonicNs() - lastSwap_ < quiet) {
      QEventLoop loop;
      QTimer::singleShot(static_cast<int>(quiet / 10'000'000), &loop, &QEventLoop::quit);
      loop.exec();
    }
  }

  // Up to one 60 Hz frame of nothing, so that taps fall anywhere between frames.
  void Idle() {
    QEventLoop loop;
    QTimer::singleShot(std::uniform_int_distribution<int>(0, 16)(phase_), Qt::PreciseTimer, &loop,
                       &QEventLoop::quit);
    loop.exec();
  }

  QQuickWindow* window_;
  std::mt19937 phase_;
  QEventLoop loop_;
  QTimer timeout_;
  const char* shows_ = nullptr;
  QString expected_;
  std::atomic<bool> counted_ = false;
  // Written on one thread and read on the other; the GUI thread only arms a tap once
  // `expected_` holds, and reads the frame's times once the render thread set `shown_`.
  std::atomic<bool> armed_ = false;
  std::atomic<bool> shown_ = false;
  std::atomic<std::int64_t> polished_ = -1;
  std::atomic<std::int64_t> syncStart_ = -1;
  std::atomic<std::int64_t> shownPolished_ = -1;
  std::atomic<std::int64_t> shownSyncStart_ = -1;
  std::atomic<std::int64_t> issued_ = -1;
  std::atomic<std::int64_t> swapped_ = -1;
  std::atomic<std::int64_t> lastSwap_ = -1;
  std::int64_t slept_ = -1;
  std::int64_t idle_ = 0;
};

double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
  return values[index];
}

// Every kind of tap, `taps` times each; false when a frame never came.
bool TapEveryKind(Tapper& tapper, int taps, bool print) {
  const char* separator = "";
  for (const TapKind& kind : Kinds()) {
    if (kind.tab != nullptr) tapper.Tap(kind.tab);
    const std::vector<const char*> names =
        kind.each.empty() ? std::vector<const char*>{kind.name} : kind.each;
    // By name: to the frame, the work, and the work until the frame was issued.
    std::vector<std::array<std::vector<double>, 3>> times(names.size());
    const int rounds = taps * static_cast<int>(names.size());
    for (int i = 0; i < rounds; ++i) {
      const auto control = static_cast<std::size_t>(i) % kind.controls.size();
      const TapTimes tap = tapper.Tap(kind.controls[control], kind.shows);
      if (tap.toFrameMs < 0) {
        std::fprintf(stderr, "no frame showed tap %d of %s\n", i, kind.name);
        return false;
      }
      auto& [toFrame, work, issued] = times[control % names.size()];
      toFrame.push_back(tap.toFrameMs);
      work.push_back(tap.workMs);
      issued.push_back(tap.issuedMs);
    }
    // Where the peak rises, in the log: the heap tells growth from fragmentation.
    const struct mallinfo2 heap = mallinfo2();
    std::fprintf(stderr, "%s x%d: peak %ld KiB, resident %ld KiB, heap in use %zu KiB of %zu KiB\n",
                 kind.name, taps, muse::bench::PeakResidentKiB(), muse::bench::ResidentKiB(),
                 heap.uordblks / 1024, heap.arena / 1024);
    for (std::size_t name = 0; print && name < names.size(); ++name) {
      const auto& [toFrame, work, issued] = times[name];
      std::printf(
          "%s\"%s\": {\"taps\": %d, \"median_ms\": %.3f, \"p99_ms\": %.3f, \"max_ms\": %.3f, "
          "\"work_median_ms\": %.3f, \"work_p99_ms\": %.3f, \"issued_p99_ms\": %.3f}",
          separator, names[name], taps, Percentile(toFrame, 0.5), Percentile(toFrame, 0.99),
          Percentile(toFrame, 1.0), Percentile(work, 0.5), Percentile(work, 0.99),
          Percentile(issued, 0.99));
      separator = ", ";
    }
  }
  return true;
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

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  const bool counting = argc > 1 && std::string(argv[1]) == "--count";
  if (counting && argc != 4) {
    std::fprintf(stderr, "usage: %s [TAPS] | --count KIND TAPS\n", argv[0]);
    return 2;
  }
  const char* given = counting ? argv[3] : argc > 1 ? argv[1] : nullptr;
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
  if (!TapEveryKind(*tapper, 20, false)) return EXIT_FAILURE;
  const long afterWarmUp = muse::bench::PeakResidentKiB();
  std::printf("{\"kinds\": {");
  if (!TapEveryKind(*tapper, taps, true)) return EXIT_FAILURE;
  std::printf("}, \"peak_kib\": {\"start\": %ld, \"warm\": %ld, \"taps\": %ld}}\n", afterStart,
              afterWarmUp, muse::bench::PeakResidentKiB());
  return EXIT_SUCCESS;
}
