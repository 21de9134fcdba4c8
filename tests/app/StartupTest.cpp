/*
 * Builds the app inside the test process and reads its first screen and log through the fixture,
 * with no tap except where a panel must be opened first. Each test makes its own App, so no
 * selection carries over. Settings that belong to the whole process, the logging rules and the
 * application font, are set before the App they are meant for.
 */
#include <QLoggingCategory>
#include <QTest>

#include "AppFixture.h"
#include "ContentTables.h"

using muse::test::App;

// What a user sees and what the log holds right after the app has started.
class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTheCharacterPanelInEnglish() {
    App app;
    QVERIFY(app.window() != nullptr);
    QVERIFY(app.visible("NPCPanel"));
    QVERIFY(!app.visible("MagicalPanel"));
    QVERIFY(!app.visible("PlacePanel"));
    QVERIFY(app.visible("english_flag"));
    QVERIFY(!app.visible("french_flag"));
    QCOMPARE(app.text("npcTab"), "Character");
    QCOMPARE(app.text("generateButton"), "Generate");
    QCOMPARE(app.window()->title(), "Muse");
  }

  void showsAFreshEnglishSelection() {
    App app;
    const muse::test::ContentTables tables;
    const QString name = app.text("NPCname");
    QVERIFY(!name.isEmpty());
    QVERIFY2(name.front().isUpper(), qPrintable(name));
    // The first label is left out of the table lookup. For the others, an empty list of
    // translations means that the text is no entry of that label's table in English, the language
    // that false asks for.
    for (const QString& label : muse::test::resultLabels().mid(1)) {
      const QString text = app.text(label);
      QVERIFY2(!tables.translations(label, text, false).isEmpty(),
               qPrintable(label + ": " + text + " is no English entry"));
    }
  }

  void logsTheGenerationAndTheBanner() {
    // Set before the app is built, since debug lines filtered out during its start could not be
    // recovered afterwards.
    QLoggingCategory::setFilterRules(QStringLiteral("muse.debug=true"));
    App app;
    const QStringList lines = App::logLines();
    QVERIFY2(lines.contains("generate"), qPrintable(lines.join('|')));
    QVERIFY2(lines.contains("Banner showed !"), qPrintable(lines.join('|')));
  }

  // At 800 × 360 the banner is 800 × 50 / 320 = 125 high, capped at 15 % of 360.
  void showsTheTestBannerAlongTheBottom() {
    App app;
    const QQuickItem* slot = app.item("BannerSlot");
    QVERIFY(slot != nullptr);
    QVERIFY(slot->isVisible());
    // 15 % of 360 is 54, less than 125, so the cap decides the height.
    QCOMPARE(slot->height(), 54.0);
    QCOMPARE(slot->width(), app.window()->width());
    QCOMPARE(slot->mapToScene(QPointF(0, slot->height())).y(), app.window()->height());
    QCOMPARE(slot->property("color").value<QColor>().alpha(), 255);
    QVERIFY(slot->property("creativeLoaded").toBool());
  }

  // Larger system text makes every result larger, and none of them is cut short.
  void growsWithTheSystemFont() {
    const QFont original = QGuiApplication::font();
    QFont large = original;
    large.setPixelSize(30);
    QGuiApplication::setFont(large);
    App app;
    // Restored before the first check, because a failing QVERIFY returns at once and would leave
    // the large font to later tests.
    QGuiApplication::setFont(original);
    // The magic item's and the place's texts are made when their panels are first shown.
    app.tap("magicalTab");
    app.tap("placeTab");
    for (const QString& label : muse::test::resultLabels()) {
      const QQuickItem* item = app.shownText(label);
      QVERIFY2(item != nullptr, qPrintable(label));
      QVERIFY2(item->property("font").value<QFont>().pixelSize() >= 30, qPrintable(label));
      QVERIFY2(!item->property("truncated").toBool(), qPrintable(label));
    }
    const auto* panel = app.item("NPCPanel");
    QVERIFY(panel->property("contentHeight").toReal() > 0);
  }
};

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
