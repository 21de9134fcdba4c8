#pragma once

#include <QQuickWindow>
#include <QSize>

namespace muse::app {

// A phone's screen, which the app fills rather than opening a window on it: its shorter
// side is under 600 device-independent pixels, or it cannot hold the window at its
// usual size. Sizes are in device-independent pixels, at the system's scale.
bool IsSmallScreen(QSize available, QSize usualWindow);

// Shows the window full screen on a small screen and at its usual (QML) size elsewhere,
// and again whenever its screen turns or changes size, so that a phone turned to
// portrait gets a portrait window and a phone docked to a monitor gets a window.
void ShowFitted(QQuickWindow* window);

}  // namespace muse::app
