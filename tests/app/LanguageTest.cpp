#include <QAccessible>
#include <QTest>

#include "AppFixture.h"
#include "ContentTables.h"

using muse::test::App;

namespace {

QStringList ResultTexts(const App& app) {
  QStringList texts;
  for (const QString& label : muse::test::resultLabels()) texts.append(app.text(label));
  return texts;
}

// The accessible name of every control, in tree order.
QStringList ControlNames(const App& app) {
  QStringList names;
  for (const char* control : {"npcTab", "magicalTab", "placeTab", "redTheme", "blueTheme",
                              "greenTheme", "flagButton", "generateButton"}) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(app.item(control));
    names.append(accessible != nullptr ? accessible->text(QAccessible::Name) : QString());
  }
  return names;
}

}  // namespace

// The flag: fixed captions through the translator, results through the core.
class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void flagShowsTheSameSelectionInFrenchAndBack() {
    App app;
    const muse::test::ContentTables tables;
    const QStringList english = ResultTexts(app);
    const QStringList englishNames = ControlNames(app);
    QQuickItem* rotator = app.item("Rotator");
    QVERIFY(rotator != nullptr);
    QVERIFY(!rotator->property("rotating").toBool());

    app.tap("flagButton");
    QVERIFY(rotator->property("rotating").toBool());
    QVERIFY(app.visible("french_flag"));
    QVERIFY(!app.visible("english_flag"));
    QCOMPARE(app.text("npcTab"), "Personnage");
    QCOMPARE(app.text("magicalTab"), "Objet magique");
    QCOMPARE(app.text("generateButton"), "Générer");
    QCOMPARE(app.text("NPCname"), english[0]);
    for (int i = 1; i < english.size(); ++i) {
      const QString label = muse::test::resultLabels()[i];
      const QStringList french = tables.translations(label, english[i], false);
      QVERIFY2(french.contains(app.text(label)), qPrintable(label + ": " + app.text(label)));
    }
    const QStringList frenchNames = ControlNames(app);
    for (int i = 0; i < frenchNames.size(); ++i) {
      QVERIFY2(!frenchNames[i].isEmpty(), qPrintable(englishNames[i]));
      QVERIFY2(frenchNames[i] != englishNames[i], qPrintable(englishNames[i]));
    }

    QTRY_VERIFY(!rotator->property("rotating").toBool());
    app.tap("flagButton");
    QVERIFY(rotator->property("rotating").toBool());
    QVERIFY(app.visible("english_flag"));
    QVERIFY(!app.visible("french_flag"));
    QCOMPARE(ResultTexts(app), english);
    QCOMPARE(ControlNames(app), englishNames);
    QCOMPARE(app.text("npcTab"), "Character");
  }

  // The core keeps indices, so a French draw must also read as French.
  void generatesInFrenchAfterTheSwitch() {
    App app;
    const muse::test::ContentTables tables;
    app.tap("flagButton");
    app.tap("magicalTab");
    app.tap("generateButton");
    QVERIFY(!tables.translations("magical", app.text("magical"), true).isEmpty());
    QVERIFY(!tables.translations("alignment", app.text("alignment"), true).isEmpty());
  }
};

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
