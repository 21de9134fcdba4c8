#include "startup/Launch.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QQmlComponent>

#include "startup/WindowPlacement.h"

namespace muse::app {
namespace {

Q_LOGGING_CATEGORY(lcScreen, "muse.screen")

// Only these platforms' window managers show a window's icon: a phone shows the package's,
// and a Wayland compositor the desktop entry's.
bool WindowIconShows() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("xcb") || platform == QLatin1String("windows") ||
         platform == QLatin1String("cocoa");
}

// Decoding the icon costs as much as a tenth of the start and the first frame
// does not show it, so the window gets it once that frame is out.
void SetIconAfterFirstFrame(const QQuickWindow& window) {
  QObject::connect(
      &window, &QQuickWindow::frameSwapped, qApp,
      [] { QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/Muse/images/icon.png"))); },
      static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

}  // namespace

std::unique_ptr<QQuickWindow> CreateScreen(QQmlEngine& engine, const QVariantMap& properties) {
  QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Muse/Main.qml")),
                          QQmlComponent::PreferSynchronous);
  std::unique_ptr<QObject> created(
      component.isReady() ? component.createWithInitialProperties(properties) : nullptr);
  auto* window = qobject_cast<QQuickWindow*>(created.get());
  if (window == nullptr) {
    const QList<QQmlError> errors = component.errors();
    for (const QQmlError& error : errors) qCCritical(lcScreen) << error;
    if (errors.isEmpty()) qCCritical(lcScreen) << "Main.qml made no window";
    return nullptr;
  }
  created.release();
  return std::unique_ptr<QQuickWindow>(window);
}

std::unique_ptr<QQuickWindow> Launch(QQmlEngine& engine) {
  // Hidden until its size is chosen for the screen, so that a phone never shows it as a
  // small window first.
  std::unique_ptr<QQuickWindow> window = CreateScreen(engine, {{QStringLiteral("visible"), false}});
  if (window == nullptr) {
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(EXIT_FAILURE); }, Qt::QueuedConnection);
    return nullptr;
  }
  ShowFitted(window.get());
  if (WindowIconShows()) SetIconAfterFirstFrame(*window);
  return window;
}

}  // namespace muse::app
