#pragma once

#include <QQmlApplicationEngine>

namespace muse::app {

// What the app does between creating its QGuiApplication and running its event
// loop, shared with the start-up benchmark so that it measures the very same start.
// Shows the window full screen on a phone's screen (see WindowPlacement.h) and at
// its usual size elsewhere. Quits the application with a failure status when the
// screen cannot be created.
void Launch(QQmlApplicationEngine& engine);

}  // namespace muse::app
