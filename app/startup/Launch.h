#pragma once

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QVariantMap>
#include <memory>

namespace muse::app {

// The application on the system's display. When no display can be opened, Qt would abort with
// advice to reinstall; this writes one plain line instead and ends the program with a failure
// status. The heap keeps one arena for all threads, and its top. `argc` must outlive the application.
std::unique_ptr<QGuiApplication> OpenApplication(int& argc, char** argv);

// The screen's window made from Main.qml in `engine`, with `properties` set before its
// bindings first run; nullptr, with the reasons logged, when it cannot be made. A plain engine
// and component load it, with no file selector asked about each file on the way.
std::unique_ptr<QQuickWindow> CreateScreen(QQmlEngine& engine, const QVariantMap& properties = {});

// What the app does between creating its QGuiApplication and running its event loop, shared
// with the start-up benchmark so that it measures the very same start: the screen, shown full
// screen on a phone's screen (see WindowPlacement.h) and at its usual size elsewhere, and the
// window icon where a window manager shows one. Should OpenGL fail to start on the window, the
// program starts again in the same process and draws with the software renderer. When the
// screen cannot be made, returns nullptr and quits the application with a failure status as
// soon as its event loop runs. The program's first argument, once Qt has taken its own, is a
// link to open on the screen, as `muse-rpg 'https://…#v1/…'`.
std::unique_ptr<QQuickWindow> Launch(QQmlEngine& engine);

}  // namespace muse::app
