#include <QProcess>
#include <QTest>

namespace {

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
    const QByteArray rendererLine = RendererLine();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "muse.debug=true;qt.scenegraph.general.debug=true");
    app.setProcessEnvironment(environment);
    app.start(QStringLiteral(MUSE_APP_PATH), {});
    QVERIFY2(app.waitForStarted(), qPrintable(app.errorString()));
    QByteArray output;
    QTRY_VERIFY_WITH_TIMEOUT((output += app.readAll()).contains("Banner showed !") ||
                                 app.state() == QProcess::NotRunning,
                             20000);
    QVERIFY2(output.contains("muse: generate"), output.constData());
    QVERIFY2(output.contains("Banner showed !"), output.constData());
    // Still running a moment later: the window stayed up, and its first frames are drawn.
    QTest::qWait(300);
    QCOMPARE(app.state(), QProcess::Running);
    output += app.readAll();
    QVERIFY2(output.contains(rendererLine),
             ("no \"" + rendererLine + "\" in the app's output:\n" + output).constData());
    app.terminate();
    if (!app.waitForFinished(5000)) app.kill();
  }
};

QTEST_GUILESS_MAIN(SmokeTest)
#include "SmokeTest.moc"
