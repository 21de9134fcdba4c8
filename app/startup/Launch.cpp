#include "startup/Launch.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>

namespace muse::app {
namespace {

// Decoding the icon costs as much as a tenth of the start and the first frame
// does not show it, so the window gets it once that frame is out.
void SetIconAfterFirstFrame(const QQmlApplicationEngine& engine) {
  const QList<QObject*> roots = engine.rootObjects();
  auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.constFirst());
  if (window == nullptr) return;
  QObject::connect(
      window, &QQuickWindow::frameSwapped, qApp,
      [] { QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/Muse/images/icon.png"))); },
      static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

}  // namespace

void Launch(QQmlApplicationEngine& engine) {
  QObject::connect(
      &engine, &QQmlApplicationEngine::objectCreationFailed, qApp,
      [] { QCoreApplication::exit(EXIT_FAILURE); }, Qt::QueuedConnection);
  engine.load(QUrl(QStringLiteral("qrc:/Muse/Main.qml")));
  SetIconAfterFirstFrame(engine);
}

}  // namespace muse::app
