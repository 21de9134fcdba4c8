#include "probe/Tapper.h"

#include <malloc.h>
#include <valgrind/callgrind.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QMouseEvent>
#include <algorithm>
#include <cstdio>

#include "host/ItemSearch.h"
#include "probe/FrameProbe.h"

namespace muse::bench {

Tapper::Tapper(QQuickWindow* window) : window_(window), phase_(20240601U) {
  timeout_.setSingleShot(true);
  // Under valgrind everything runs many times slower.
  timeout_.setInterval(RUNNING_ON_VALGRIND ? 120'000 : 1000);
  QObject::connect(&timeout_, &QTimer::timeout, &loop_, &QEventLoop::quit);
  const auto direct = Qt::DirectConnection;
  QObject::connect(
      window, &QQuickWindow::afterAnimating, window, [this] { polished_ = MonotonicNs(); }, direct);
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

bool Tapper::eventFilter(QObject*, QEvent*) {
  Woke();
  return false;
}

QString Tapper::State(const QString& what) const {
  if (what == "flag") return Item("french_flag")->isVisible() ? "fr" : "en";
  if (what == "tint") return Item("background")->property("tint").value<QColor>().name();
  if (what == "copied") return Item("CopyConfirmation")->isVisible() ? "shown" : "hidden";
  return Item(what)->property("text").toString();
}

TapTimes Tapper::Tap(const char* control, const char* shows) {
  const QQuickItem* target = Item(control);
  const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
  Reach(centre);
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
  if (paced_) Idle();
  return times;
}

QQuickItem* Tapper::Item(const QString& name) const {
  return muse::app::FindItemByName(window_->contentItem(), name);
}

// The GUI thread is blocked here, so the items may be read whichever thread renders.
void Tapper::Synchronised() {
  if (!armed_ || shown_) return;
  if (shows_ != nullptr && State(shows_) != expected_) return;
  shownSyncStart_ = syncStart_.load();
  shownPolished_ = polished_.load();
  shown_ = true;
}

void Tapper::Woke() {
  if (slept_ < 0) return;
  if (armed_ && !shown_) idle_ += MonotonicNs() - slept_;
  slept_ = -1;
}

// A mouse is over a control before it presses it, and has asked for the frame of its hover
// by then: before a timed or counted tap the pointer is moved there, and the tap waits for
// that frame, if one comes. Sent straight to the press, the hover's frame would come with the
// tap's or just after it. Untimed taps follow each other as fast as their frames come.
void Tapper::Reach(const QPointF& at) {
  if (at == pointer_ || (!paced_ && !counted_)) return;
  pointer_ = at;
  QMouseEvent move(QEvent::MouseMove, at, window_->mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
  QCoreApplication::sendEvent(window_, &move);
  const std::int64_t moved = MonotonicNs();
  const std::int64_t limit = (RUNNING_ON_VALGRIND ? 3000 : 50) * std::int64_t{1'000'000};
  while (lastSwap_ < moved && MonotonicNs() - moved < limit) {
    QEventLoop loop;
    QTimer::singleShot(1, &loop, &QEventLoop::quit);
    loop.exec();
  }
  if (paced_) Idle();
}

// Until no frame has been begun or swapped for a while: a mouse's tap hovers the control, which
// asks for a frame of its own after the tap's, and the screen clears what it announced 5 s after
// a tap; a counted tap must count neither, nor the rest of a frame begun before it. Under
// valgrind a tap and its frame take seconds, so the wait outlasts the announcement.
void Tapper::Quieten() {
  const std::int64_t quiet = (RUNNING_ON_VALGRIND ? 6000 : 100) * std::int64_t{1'000'000};
  while (MonotonicNs() - std::max(lastSwap_.load(), syncStart_.load()) < quiet) {
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(quiet / 10'000'000), &loop, &QEventLoop::quit);
    loop.exec();
  }
}

// Up to one 60 Hz frame of nothing, so that taps fall anywhere between frames.
void Tapper::Idle() {
  QEventLoop loop;
  QTimer::singleShot(std::uniform_int_distribution<int>(0, 16)(phase_), Qt::PreciseTimer, &loop,
                     &QEventLoop::quit);
  loop.exec();
}

namespace {

double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
  return values[index];
}

}  // namespace

bool TapEveryKind(Tapper& tapper, const std::vector<TapKind>& kinds, int taps, bool print,
                  bool samples) {
  const char* separator = "";
  for (const TapKind& kind : kinds) {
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
                 kind.name, taps, PeakResidentKiB(), ResidentKiB(), heap.uordblks / 1024,
                 heap.arena / 1024);
    for (std::size_t name = 0; print && name < names.size(); ++name) {
      const auto& [toFrame, work, issued] = times[name];
      std::printf(
          "%s\"%s\": {\"taps\": %d, \"median_ms\": %.3f, \"p99_ms\": %.3f, \"max_ms\": %.3f, "
          "\"work_median_ms\": %.3f, \"work_p99_ms\": %.3f, \"issued_p99_ms\": %.3f",
          separator, names[name], taps, Percentile(toFrame, 0.5), Percentile(toFrame, 0.99),
          Percentile(toFrame, 1.0), Percentile(work, 0.5), Percentile(work, 0.99),
          Percentile(issued, 0.99));
      if (samples) {
        const char* comma = "";
        std::printf(", \"to_frame_ms\": [");
        for (const double sample : toFrame) {
          std::printf("%s%.3f", comma, sample);
          comma = ",";
        }
        std::printf("]");
      }
      std::printf("}");
      separator = ", ";
    }
  }
  return true;
}

}  // namespace muse::bench
