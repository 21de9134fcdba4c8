#include "startup/Launch.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>

#include "startup/WindowPlacement.h"

namespace muse::app {
namespace {

// Decoding the icon costs as much as a tenth of the start and the first frame
// does not show it, so the window gets it once that frame is out.
void SetIconAfterFirstFrame(QQuickWindow* window) {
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
  // Hidden until its size is chosen for the screen, so that a phone never shows it as a
  // small window first.
  engine.setInitialProperties({{QStringLiteral("visible"), false}});
  engine.load(QUrl(QStringLiteral("qrc:/Muse/Main.qml")));
  const QList<QObject*> roots = engine.rootObjects();
  auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.constFirst());
  if (window == nullptr) return;
  ShowFitted(window);
  SetIconAfterFirstFrame(window);
}

}  // namespace muse::app
