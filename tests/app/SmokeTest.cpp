#include <QProcess>
#include <QTest>

// Starts the real executable, as a user would, and waits for its screen.
class SmokeTest : public QObject {
  Q_OBJECT

 private slots:
  // "Banner showed !" is written once the screen exists and the core has started on it.
  void theWindowComesUp() {
    QProcess app;
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(QStringLiteral(MUSE_APP_PATH), {});
    QVERIFY2(app.waitForStarted(), qPrintable(app.errorString()));
    QByteArray output;
    QTRY_VERIFY_WITH_TIMEOUT((output += app.readAll()).contains("Banner showed !") ||
                                 app.state() == QProcess::NotRunning,
                             20000);
    QVERIFY2(output.contains("muse: generate"), output.constData());
    QVERIFY2(output.contains("Banner showed !"), output.constData());
    // Still running a moment later: the window stayed up.
    QTest::qWait(300);
    QCOMPARE(app.state(), QProcess::Running);
    app.terminate();
    if (!app.waitForFinished(5000)) app.kill();
  }
};

QTEST_GUILESS_MAIN(SmokeTest)
#include "SmokeTest.moc"
