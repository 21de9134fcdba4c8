#pragma once

#include <QEventLoop>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTimer>
#include <array>
#include <atomic>
#include <cstdint>
#include <random>
#include <vector>

namespace muse::bench {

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
  explicit Tapper(QQuickWindow* window);

  bool eventFilter(QObject*, QEvent*) override;

  // What the screen shows of `what`, as the check of a frame: the flag's language, the
  // background's tint, whether the copy's confirmation shows, or else the text of the item
  // of that name.
  QString State(const QString& what) const;

  // From now on each tap's instructions are counted, or no longer.
  void Count(bool counted) { counted_ = counted; }

  // With `paced`, each tap comes up to a 60 Hz frame after the last one's frame, at a random
  // moment between frames as a finger's would; else at once.
  void Pace(bool paced) { paced_ = paced; }

  // A press and a release at the centre of `control`, once the mouse is over it, and its figures
  // once a frame shows `shows` as it was right after the tap; negative when no frame came within a
  // second.
  TapTimes Tap(const char* control, const char* shows = nullptr);

 private:
  QQuickItem* Item(const QString& name) const;
  void Synchronised();
  void Woke();
  void Reach(const QPointF& at);
  void Quieten();
  void Idle();

  QQuickWindow* window_;
  std::mt19937 phase_;
  QEventLoop loop_;
  QTimer timeout_;
  const char* shows_ = nullptr;
  QString expected_;
  bool paced_ = true;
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
  // Where the mouse was last sent, in the window.
  QPointF pointer_{-1, -1};
};

// Taps every kind `taps` times each and, with `print`, prints as JSON members each name's
// median, 99th percentile and largest time to the frame, the work's median and 99th
// percentile, the work to the issued frame's 99th percentile and, with `samples`, every time
// to the frame; false when a frame never came.
bool TapEveryKind(Tapper& tapper, const std::vector<TapKind>& kinds, int taps, bool print,
                  bool samples = false);

}  // namespace muse::bench
