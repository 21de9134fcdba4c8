// The framework's floor for start-up and memory: a bare window with one button,
// built and styled as the app is, reporting its first frame as the app probe does.

#include <QGuiApplication>

#include "probe/FrameProbe.h"

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  QQmlApplicationEngine engine;
  engine.load(QUrl(QStringLiteral("qrc:/MuseFloor/Floor.qml")));
  return muse::bench::ReportFirstFrame(engine, [](QQuickWindow*) { return true; });
}
