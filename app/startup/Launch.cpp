#include "startup/Launch.h"

#include <QGuiApplication>
#include <QIcon>

namespace muse::app {

void Launch(QQmlApplicationEngine& engine) {
  QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/Muse/images/icon.png")));
  QObject::connect(
      &engine, &QQmlApplicationEngine::objectCreationFailed, qApp,
      [] { QCoreApplication::exit(EXIT_FAILURE); }, Qt::QueuedConnection);
  engine.load(QUrl(QStringLiteral("qrc:/Muse/Main.qml")));
}

}  // namespace muse::app
