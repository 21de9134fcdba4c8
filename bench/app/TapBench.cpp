// Taps the real screen offscreen, each control a thousand times, and prints as JSON
// the time from each tap to the next swapped frame that shows its effect, and the
// peak memory after start-up, after a few taps of each kind and after all of them:
//   muse_tap_bench [TAPS]
// Taps come at a random moment between frames, as a finger's would.
#include <QtQml/qqmlextensionplugin.h>
#include <malloc.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "adapters/ItemSearch.h"
#include "probe/FrameProbe.h"
#include "startup/Launch.h"

Q_IMPORT_QML_PLUGIN(MusePlugin)

namespace {

using muse::app::FindItemByName;
using muse::bench::MonotonicNs;

// A kind of tap: the tab to open first, the controls tapped in turn, and what the
// frame must show, read right after the tap.
struct TapKind {
  const char* name;
  const char* tab;
  std::vector<const char*> controls;
  const char* shows;
};

const std::vector<TapKind>& Kinds() {
  static const std::vector<TapKind> kinds{
      {"generate_npc", "npcTab", {"generateButton"}, "NPCname"},
      {"generate_magical", "magicalTab", {"generateButton"}, "magical"},
      {"generate_place", "placeTab", {"generateButton"}, "place"},
      {"flag", nullptr, {"flagButton"}, "flag"},
      {"themes", nullptr, {"redTheme", "blueTheme", "greenTheme"}, "tint"},
  };
  return kinds;
}

class Tapper {
 public:
  explicit Tapper(QQuickWindow* window) : window_(window), phase_(20240601U) {}

  // What the screen shows of `what`, as the check of a frame.
  QString State(const QString& what) const {
    if (what == "flag") return Item("french_flag")->isVisible() ? "fr" : "en";
    if (what == "tint") return Item("background")->property("tint").value<QColor>().name();
    return Item(what)->property("text").toString();
  }

  // A press and a release at the centre of `control`; the milliseconds until the
  // frame that shows `shows` as it was right after the tap, or -1.
  double Tap(const char* control, const char* shows = nullptr) {
    const QQuickItem* target = Item(control);
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QEventLoop loop;
    QString expected;
    std::int64_t swapped = -1;
    const auto connection = QObject::connect(
        window_, &QQuickWindow::frameSwapped, window_,
        [&] {
          if (swapped < 0 && (shows == nullptr || State(shows) == expected)) {
            swapped = MonotonicNs();
            loop.quit();
          }
        },
        Qt::DirectConnection);
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    const std::int64_t tapped = MonotonicNs();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, centre, window_->mapToGlobal(centre), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
      QCoreApplication::sendEvent(window_, &event);
    }
    if (shows != nullptr) expected = State(shows);
    loop.exec();
    QObject::disconnect(connection);
    Idle();
    return swapped < 0 ? -1 : static_cast<double>(swapped - tapped) / 1e6;
  }

 private:
  QQuickItem* Item(const QString& name) const {
    return FindItemByName(window_->contentItem(), name);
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
    std::vector<double> times;
    for (int i = 0; i < taps; ++i) {
      const double ms =
          tapper.Tap(kind.controls[static_cast<std::size_t>(i) % kind.controls.size()], kind.shows);
      if (ms < 0) {
        std::fprintf(stderr, "no frame showed tap %d of %s\n", i, kind.name);
        return false;
      }
      times.push_back(ms);
    }
    // Where the peak rises, in the log: the heap tells growth from fragmentation.
    const struct mallinfo2 heap = mallinfo2();
    std::fprintf(stderr, "%s x%d: peak %ld KiB, resident %ld KiB, heap in use %zu KiB of %zu KiB\n",
                 kind.name, taps, muse::bench::PeakResidentKiB(), muse::bench::ResidentKiB(),
                 heap.uordblks / 1024, heap.arena / 1024);
    if (print) {
      std::printf(
          "%s\"%s\": {\"taps\": %d, \"median_ms\": %.3f, \"p99_ms\": %.3f, \"max_ms\": %.3f}",
          separator, kind.name, taps, Percentile(times, 0.5), Percentile(times, 0.99),
          Percentile(times, 1.0));
      separator = ", ";
    }
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  const int taps = argc > 1 ? std::atoi(argv[1]) : 1000;
  QQmlApplicationEngine engine;
  muse::app::Launch(engine);
  QQuickWindow* window = muse::bench::MainWindow(engine);
  if (window == nullptr) return EXIT_FAILURE;
  muse::bench::OnFrameShowing(
      window, [] { return true; }, [] { QCoreApplication::exit(EXIT_SUCCESS); });
  if (QGuiApplication::exec() != EXIT_SUCCESS) return EXIT_FAILURE;
  const long afterStart = muse::bench::PeakResidentKiB();

  Tapper tapper(window);
  // A few of each first: French glyphs and every theme's textures are made once.
  if (!TapEveryKind(tapper, 20, false)) return EXIT_FAILURE;
  const long afterWarmUp = muse::bench::PeakResidentKiB();
  std::printf("{\"kinds\": {");
  if (!TapEveryKind(tapper, taps, true)) return EXIT_FAILURE;
  std::printf("}, \"peak_kib\": {\"start\": %ld, \"warm\": %ld, \"taps\": %ld}}\n", afterStart,
              afterWarmUp, muse::bench::PeakResidentKiB());
  return EXIT_SUCCESS;
}
