#include <QTest>

#include "AppFixture.h"

using muse::test::App;

namespace {

const QStringList kCharacter = muse::test::cardLabels("NPCPanel");

}  // namespace

// The tabs and the generate control.
class NavigationTest : public QObject {
  Q_OBJECT

 private slots:
  void tabShowsOnlyItsPanel_data() {
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("panel");
    QTest::addRow("character") << "npcTab"
                               << "NPCPanel";
    QTest::addRow("magic item") << "magicalTab"
                                << "MagicalPanel";
    QTest::addRow("place") << "placeTab"
                           << "PlacePanel";
  }

  // From each other tab, so that a panel that is never hidden again shows up.
  void tabShowsOnlyItsPanel() {
    QFETCH(QString, tab);
    QFETCH(QString, panel);
    App app;
    const QStringList before = app.texts(muse::test::resultLabels());
    for (const char* from : {"npcTab", "magicalTab", "placeTab"}) {
      app.tap(from);
      app.tap(tab);
      for (const char* each : {"NPCPanel", "MagicalPanel", "PlacePanel"}) {
        QVERIFY2(app.visible(each) == (each == panel), qPrintable(QString(from) + " then " + each));
      }
    }
    QCOMPARE(app.texts(muse::test::resultLabels()), before);
  }

  void generateRenewsOnlyTheOpenCategory_data() {
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QStringList>("renewed");
    QTest::addColumn<QStringList>("kept");
    QTest::addRow("character") << "npcTab" << kCharacter << QStringList{"magical", "place"};
    QTest::addRow("magic item") << "magicalTab" << QStringList{"magical"}
                                << (kCharacter + QStringList{"place"});
    QTest::addRow("place") << "placeTab" << QStringList{"place"}
                           << (kCharacter + QStringList{"magical"});
  }

  // A draw may repeat the shown entry, so the control is tapped until the text
  // changes; the other categories must hold still on every tap. Both glows play each time.
  void generateRenewsOnlyTheOpenCategory() {
    QFETCH(QString, tab);
    QFETCH(QStringList, renewed);
    QFETCH(QStringList, kept);
    App app;
    app.tap(tab);
    const QStringList renewedBefore = app.texts(renewed);
    const QStringList keptBefore = app.texts(kept);
    const QList<QQuickItem*> glows = app.tagged("glow");
    QVERIFY(glows.size() >= 2);
    bool changed = false;
    for (int tap = 0; tap < 30 && !changed; ++tap) {
      app.tap("generateButton");
      for (QQuickItem* glow : glows) QVERIFY(glow->property("playing").toBool());
      QCOMPARE(app.texts(kept), keptBefore);
      changed = app.texts(renewed) != renewedBefore;
    }
    QVERIFY2(changed, "thirty taps never renewed the open category");
  }
};

QTEST_MAIN(NavigationTest)
#include "NavigationTest.moc"
