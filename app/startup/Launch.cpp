#include "startup/Launch.h"

#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "startup/WindowPlacement.h"

namespace muse::app {
namespace {

Q_LOGGING_CATEGORY(lcScreen, "muse.screen")

constexpr char kNoDisplay[] =
    "Muse could not open its window: no display answered (Wayland or X11). / Muse n’a pas pu "
    "ouvrir sa fenêtre : aucun écran n’a répondu (Wayland ou X11).";

QtMessageHandler& QtHandler() {
  static QtMessageHandler handler = nullptr;
  return handler;
}

// The only fatal message while the application opens is Qt's for a platform it could not
// start, which would abort the program and leave a core behind.
void ExitWithoutDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    QtHandler()(type, context, message);
    return;
  }
  const QMessageLogContext here(__FILE__, __LINE__, Q_FUNC_INFO, lcScreen().categoryName());
  QtHandler()(QtCriticalMsg, here, QString::fromUtf8(kNoDisplay));
  std::fflush(stdout);
  std::_Exit(EXIT_FAILURE);
}

// Runs this program again in this process, with the same arguments, on the software renderer.
void StartAgainInSoftware() {
  qputenv("QT_QUICK_BACKEND", "software");
  const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
  QList<QByteArray> arguments;
  for (const QString& argument : QCoreApplication::arguments()) {
    arguments.append(QFile::encodeName(argument));
  }
  std::vector<char*> argv;
  for (QByteArray& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  execv(program.constData(), argv.data());
  qCCritical(lcScreen) << "Could not start again on the software renderer:" << std::strerror(errno);
  QCoreApplication::exit(EXIT_FAILURE);
}

// Qt chooses the scene graph's backend once for the whole process, so a window whose OpenGL
// cannot start is drawn by the program started anew on the software renderer, in the same
// process: the same id to whoever waits for it, the same terminal.
void DrawInSoftwareIfOpenGLFails(const QQuickWindow& window) {
  QObject::connect(
      &window, &QQuickWindow::sceneGraphError, qApp,
      [](QQuickWindow::SceneGraphError, const QString& message) {
        if (qEnvironmentVariable("QT_QUICK_BACKEND") == QLatin1String("software")) {
          qCCritical(lcScreen).noquote() << message;
          QCoreApplication::exit(EXIT_FAILURE);
          return;
        }
        qCWarning(lcScreen).noquote() << message << "Drawing with the software renderer instead.";
        StartAgainInSoftware();
      },
      Qt::QueuedConnection);
}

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

// glibc gives each thread that starts a heap arena of its own, while fewer than eight per core
// exist, and never gives one back. The software renderer scales pictures on Qt's pools of
// threads, whose threads come and go as frames need them: the arenas grew in number and size,
// and the resident memory with them, every few ten thousand taps. One arena for every thread,
// set before any thread starts, keeps it flat; the other threads allocate little. The heap also
// keeps up to 8 MiB free at its top, more than the screen's whole heap, rather than give it back
// and take it again a few frames later, which moved the resident memory by a hundred KiB or two.
void SetUpTheHeap() {
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_TRIM_THRESHOLD, 8 * 1024 * 1024);
#endif
}

}  // namespace

std::unique_ptr<QGuiApplication> OpenApplication(int& argc, char** argv) {
  SetUpTheHeap();
  QtHandler() = qInstallMessageHandler(ExitWithoutDisplay);
  auto application = std::make_unique<QGuiApplication>(argc, argv);
  qInstallMessageHandler(QtHandler());
  return application;
}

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
  const QStringList arguments = QCoreApplication::arguments();
  std::unique_ptr<QQuickWindow> window = CreateScreen(
      engine, {{QStringLiteral("visible"), false}, {QStringLiteral("link"), arguments.value(1)}});
  if (window == nullptr) {
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(EXIT_FAILURE); }, Qt::QueuedConnection);
    return nullptr;
  }
  DrawInSoftwareIfOpenGLFails(*window);
  ShowFitted(window.get());
  if (WindowIconShows()) SetIconAfterFirstFrame(*window);
  return window;
}

}  // namespace muse::app
