#pragma once

#include <QQmlEngine>
#include <QQuickWindow>
#include <QVariantMap>
#include <memory>

namespace muse::app {

// The screen's window made from Main.qml in `engine`, with `properties` set before its
// bindings first run; nullptr, with the reasons logged, when it cannot be made. A plain engine
// and component load it, with no file selector asked about each file on the way.
std::unique_ptr<QQuickWindow> CreateScreen(QQmlEngine& engine, const QVariantMap& properties = {});

// What the app does between creating its QGuiApplication and running its event loop, shared
// with the start-up benchmark so that it measures the very same start: the screen, shown full
// screen on a phone's screen (see WindowPlacement.h) and at its usual size elsewhere, and the
// window icon where a window manager shows one. When the screen cannot be made, returns
// nullptr and quits the application with a failure status as soon as its event loop runs.
std::unique_ptr<QQuickWindow> Launch(QQmlEngine& engine);

}  // namespace muse::app
