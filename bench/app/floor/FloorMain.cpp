// The framework's floors for start-up and memory: a bare window, built as the app is,
// reporting its first frame as the app probe does. FLOOR_QML names which window.

#include <QGuiApplication>

#include "probe/FrameProbe.h"

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  QQmlApplicationEngine engine;
  engine.load(QUrl(QStringLiteral(FLOOR_QML)));
  return muse::bench::ReportFirstFrame(engine, [](QQuickWindow*) { return true; });
}
