#include "probe/FrameProbe.h"

#include <valgrind/callgrind.h>

#include <QGuiApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

namespace muse::bench {
namespace {

// Far beyond any start, even under callgrind or the arm64 emulator.
constexpr std::chrono::seconds kFirstFrameDeadline{300};

}  // namespace

std::int64_t MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

long PeakResidentKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

long ResidentKiB() {
  std::ifstream rollup("/proc/self/smaps_rollup");
  for (std::string line; std::getline(rollup, line);) {
    if (line.rfind("Rss:", 0) == 0) return std::stol(line.substr(4));
  }
  return -1;
}

void OnFrameShowing(QQuickWindow* window, std::function<bool()> shows, std::function<void()> done) {
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = QObject::connect(
      window, &QQuickWindow::frameSwapped, window,
      [connection, shows = std::move(shows), done = std::move(done)] {
        if (!shows()) return;
        QObject::disconnect(*connection);
        done();
      },
      Qt::DirectConnection);
}

int ReportFirstFrame(QQuickWindow* window, std::function<bool(QQuickWindow*)> shows) {
  // An exposed window may already have drawn the frame this probe waits for.
  if (window == nullptr || window->isExposed()) {
    std::fprintf(stderr, "no window, or it was drawn before the probe could watch it\n");
    return EXIT_FAILURE;
  }
  OnFrameShowing(
      window, [window, shows = std::move(shows)] { return shows(window); },
      [] {
        // Under callgrind the count ends here, at the frame, without the teardown.
        CALLGRIND_STOP_INSTRUMENTATION;
        const std::int64_t frame = MonotonicNs();
        std::printf("frame_ns=%lld peak_kib=%ld\n", static_cast<long long>(frame),
                    PeakResidentKiB());
        std::fflush(stdout);
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(EXIT_SUCCESS); }, Qt::QueuedConnection);
      });
  // A screen that loads but never shows what the probe waits for must fail the run, not hang it.
  QTimer::singleShot(kFirstFrameDeadline, qApp, [] {
    std::fprintf(stderr, "no frame showed the screen within %lld s\n",
                 static_cast<long long>(kFirstFrameDeadline.count()));
    QCoreApplication::exit(EXIT_FAILURE);
  });
  return QGuiApplication::exec();
}

}  // namespace muse::bench
