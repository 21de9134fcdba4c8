/*
 * Runs the built executable as a child process in environments where OpenGL or the display cannot
 * be had, and judges it by its merged output and how it ends. Each data function supplies rows of
 * environment changes, which Start applies before it launches the app. The OpenGL rows must leave
 * the app running and drawing in software, while the display rows must make it exit by itself with
 * a failure status.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr char kFallbackLine[] =
    "Failed to initialize graphics backend for OpenGL. Drawing with the software renderer instead.";
constexpr char kNoDisplayLine[] = "Muse could not open its window: no display answered";
// The software render loop's own line for each frame it puts on the window.
constexpr char kSoftwareFrame[] = "Frame rendered with 'software' renderloop";

// The real executable started with `variables` added to this test's environment, and
// `removed` taken out of it, its output and errors merged.
void Start(QProcess& app, const QStringList& variables, const QStringList& removed = {}) {
  // Removals come first, so a name found in both lists ends up set.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const QString& name : removed) environment.remove(name);
  for (const QString& variable : variables) {
    // Only the first equals sign splits:
    // "QT_LOGGING_RULES=qt.scenegraph.time.renderloop.debug=true" gives the name QT_LOGGING_RULES
    // and keeps "qt.scenegraph.time.renderloop.debug=true" whole as its value.
    environment.insert(variable.section(QLatin1Char('='), 0, 0),
                       variable.section(QLatin1Char('='), 1));
  }
  app.setProcessEnvironment(environment);
  app.setProcessChannelMode(QProcess::MergedChannels);
  app.start(QStringLiteral(MUSE_APP_PATH), {});
}

}  // namespace

// What a person sees when the app cannot start as it means to: a window drawn another way,
// or one plain line and a failure status, never an abort.
class StartFailureTest : public QObject {
  Q_OBJECT

 private slots:
  void drawsInSoftwareWhenOpenGLCannotStart_data() {
    QTest::addColumn<QStringList>("variables");
    QTest::addRow("no OpenGL on the platform") << QStringList{"QT_XCB_GL_INTEGRATION=none"};
    QTest::addRow("no OpenGL driver") << QStringList{"LIBGL_DRIVERS_PATH=/nonexistent"};
  }

  void drawsInSoftwareWhenOpenGLCannotStart() {
    QFETCH(QStringList, variables);
    QProcess app;
    // An inherited QT_QUICK_BACKEND could select the software renderer outright, and OpenGL would
    // then never be tried.
    Start(app,
          variables + QStringList{"QT_QPA_PLATFORM=xcb", "QSG_RHI_BACKEND=opengl",
                                  "QT_LOGGING_RULES=qt.scenegraph.time.renderloop.debug=true"},
          {"QT_QUICK_BACKEND"});
    QVERIFY2(app.waitForStarted(), qPrintable(app.errorString()));
    QByteArray output;
    // Each readAll empties the process's buffer, so the output has to be gathered across polls. An
    // early exit also ends the wait, and the state check after it tells the two apart.
    QTRY_VERIFY_WITH_TIMEOUT(
        (output += app.readAll()).contains(kSoftwareFrame) || app.state() == QProcess::NotRunning,
        20000);
    QVERIFY2(app.state() == QProcess::Running, output.constData());
    QCOMPARE(output.count(kFallbackLine), 1);
    QVERIFY2(output.indexOf(kFallbackLine) < output.indexOf(kSoftwareFrame), output.constData());
    app.terminate();
    if (!app.waitForFinished(5000)) app.kill();
  }

  void saysSoWhenNoDisplayAnswers_data() {
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("removed");
    QTest::addRow("X11, no display named")
        << QStringList{"QT_QPA_PLATFORM=xcb"} << QStringList{"DISPLAY", "WAYLAND_DISPLAY"};
    QTest::addRow("X11, a display nobody serves")
        << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=:4095"} << QStringList{"WAYLAND_DISPLAY"};
    QTest::addRow("Wayland, no compositor")
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=muse-no-compositor"}
        << QStringList{"DISPLAY"};
  }

  void saysSoWhenNoDisplayAnswers() {
    QFETCH(QStringList, variables);
    QFETCH(QStringList, removed);
    // A fresh, empty runtime directory holds no Wayland socket to connect to. Declared before the
    // process, it is removed only after the process object is gone.
    const QTemporaryDir runtime;
    QProcess app;
    Start(app, variables + QStringList{"XDG_RUNTIME_DIR=" + runtime.path()}, removed);
    QVERIFY2(app.waitForFinished(20000), qPrintable(app.errorString()));
    const QByteArray output = app.readAll();
    // The exit code means something only after a normal exit; an abort would show as CrashExit.
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), EXIT_FAILURE);
    QVERIFY2(output.count(kNoDisplayLine) == 1, output.constData());
    QVERIFY2(!output.contains("Reinstalling"), output.constData());
  }
};

QTEST_GUILESS_MAIN(StartFailureTest)
#include "StartFailureTest.moc"
