#include <QDir>
#include <QQmlComponent>
#include <QTest>
#include <memory>

#include "AppFixture.h"
#include "host/ItemSearch.h"
#include "image/PictureProvider.h"

using muse::app::FindItemByName;

// The bench measures the app's start against a floor that shows the same first frame in static
// QML; were the screen to change and the floor not, the two would no longer do the same work.
class SameLookFloorTest : public QObject {
  Q_OBJECT

 private slots:
  // Once the glows have come to rest and the app shows the floor's character, the two windows
  // match within a step of rounding.
  void floorShowsTheAppsFirstFrame() {
    muse::test::App app(QSize(800, 360));
    QVERIFY(app.window() != nullptr);
    QQmlEngine engine;
    muse::app::InstallPictureProvider(engine);
    QQmlComponent component(&engine, QUrl::fromLocalFile(MUSE_SAME_LOOK_FLOOR));
    const std::unique_ptr<QQuickWindow> floor(qobject_cast<QQuickWindow*>(component.create()));
    QVERIFY2(floor != nullptr, qPrintable(component.errorString()));
    QVERIFY(QTest::qWaitForWindowExposed(floor.get()));

    for (const QString& label : muse::test::cardLabels("NPCPanel")) {
      const QQuickItem* shown = FindItemByName(floor->contentItem(), label);
      QVERIFY2(shown != nullptr, qPrintable(label));
      app.item(label)->setProperty("text", shown->property("text"));
    }
    for (const QQuickItem* glow : app.tagged("glow")) {
      QTRY_VERIFY(!glow->property("playing").toBool());
    }
    for (const char* name : {"resultGlow", "generateGlow"}) {
      const QQuickItem* glow = FindItemByName(floor->contentItem(), name);
      QVERIFY2(glow != nullptr, name);
      const QQuickItem* shown = app.item(name);
      QTRY_VERIFY(glow->scale() == shown->scale() && glow->opacity() == shown->opacity());
    }

    const QImage expected = app.window()->grabWindow();
    const QImage drawn = floor->grabWindow();
    const muse::test::PixelDifference difference = muse::test::largestDifference(drawn, expected);
    if (difference.most > 1) {
      expected.save(QDir::temp().filePath("same-look-app.png"));
      drawn.save(QDir::temp().filePath("same-look-floor.png"));
    }
    QVERIFY2(difference.most <= 1, qPrintable(QStringLiteral("differs by %1 at %2,%3; both "
                                                             "frames are in %4")
                                                  .arg(difference.most)
                                                  .arg(difference.at.x())
                                                  .arg(difference.at.y())
                                                  .arg(QDir::tempPath())));
  }
};

QTEST_MAIN(SameLookFloorTest)
#include "SameLookFloorTest.moc"
