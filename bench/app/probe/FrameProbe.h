#pragma once

#include <QQuickWindow>
#include <cstdint>
#include <functional>

namespace muse::bench {

// CLOCK_MONOTONIC in nanoseconds. One clock for the whole machine, so a time
// read by a launcher just before it spawns a process compares with one read in it.
std::int64_t MonotonicNs();

// Peak resident memory of this process so far (VmHWM), in KiB; -1 when unknown.
long PeakResidentKiB();

// Resident memory of this process now, in KiB, from its page tables: beside the
// peak, it tells memory that is still held from memory that came and went.
long ResidentKiB();

// Calls `done` once, right after the first frame of `window` swapped while `shows` holds.
// The offscreen platform renders on the GUI thread, so `shows` may read items.
void OnFrameShowing(QQuickWindow* window, std::function<bool()> shows, std::function<void()> done);

// A start-up probe's event loop: once the first frame of `window` for which `shows`
// holds is swapped, prints when it was and the peak memory by then, in the one line
// the launcher reads, and quits. Returns the exit status.
int ReportFirstFrame(QQuickWindow* window, std::function<bool(QQuickWindow*)> shows);

}  // namespace muse::bench
