#include <QProcess>
#include <QTest>

namespace {

// The frames drawn so far, from the scene graph's line for each, whose case differs
// between its render loops.
int FramesDrawn(const QByteArray& output) { return int(output.toLower().count("frame rendered")); }

// The scene graph's own line naming its renderer, for the renderer this run expects; empty
// when the run names none.
QByteArray RendererLine() {
  const QByteArray expected = qgetenv("MUSE_EXPECTED_RENDERER");
  if (expected == "opengl") return "Using QRhi with backend OpenGL";
  if (expected == "software") return "Loading backend software";
  return {};
}

}  // namespace

// Starts the real executable, as a user would, and waits for its screen.
class SmokeTest : public QObject {
  Q_OBJECT

 private slots:
  // "Banner showed !" is written once the screen exists and the core has started on it.
  void theWindowComesUp() {
    QProcess app;
    app.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The core's debug lines, and the scene graph's naming its renderer and each frame drawn.
    environment.insert("QT_LOGGING_RULES",
                       "muse.debug=true;qt.scenegraph.general.debug=true;"
                       "qt.scenegraph.time.renderloop.debug=true");
    app.setProcessEnvironment(environment);
    app.start(QStringLiteral(MUSE_APP_PATH), {});
    QVERIFY2(app.waitForStarted(), qPrintable(app.errorString()));
    QByteArray output;
    QTRY_VERIFY_WITH_TIMEOUT((output += app.readAll()).contains("Banner showed !") ||
                                 app.state() == QProcess::NotRunning,
                             20000);
    QVERIFY2(output.contains("muse: generate"), output.constData());
    QVERIFY2(output.contains("Banner showed !"), output.constData());
    // Still running once its first frames are drawn: the window stayed up.
    QTRY_VERIFY_WITH_TIMEOUT(
        FramesDrawn(output += app.readAll()) >= 3 || app.state() == QProcess::NotRunning, 20000);
    QVERIFY2(app.state() == QProcess::Running, output.constData());
    const QByteArray rendererLine = RendererLine();
    QVERIFY2(output.contains(rendererLine),
             ("no \"" + rendererLine + "\" in the app's output:\n" + output).constData());
    app.terminate();
    if (!app.waitForFinished(5000)) app.kill();
  }
};

QTEST_GUILESS_MAIN(SmokeTest)
#include "SmokeTest.moc"
