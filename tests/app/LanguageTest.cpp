/*
 * Switches the app between English and French with the flag and checks both what is drawn and what
 * a screen reader reads. Fixed captions are compared with the tables below, which pair each
 * English text with its French one. Drawn results are not known beforehand, so they are looked up
 * in the core's own tables through ContentTables. The helpers turn a missing item into an empty
 * text or list, which then fails the comparison instead of crashing.
 */
#include <QAccessible>
#include <QTest>
#include <utility>

#include "AppFixture.h"
#include "ContentTables.h"

using muse::test::App;

namespace {

// What a screen reader reads of `item`.
QString Read(QQuickItem* item, QAccessible::Text kind) {
  QAccessibleInterface* accessible =
      item != nullptr ? QAccessible::queryAccessibleInterface(item) : nullptr;
  return accessible != nullptr ? accessible->text(kind) : QString();
}

// The accessible name of every control, in tree order.
QStringList ControlNames(const App& app) {
  // The fixed order lets the English and French lists be compared index by index.
  QStringList names;
  for (const char* control : {"npcTab", "magicalTab", "placeTab", "redTheme", "blueTheme",
                              "greenTheme", "flagButton", "generateButton"}) {
    names.append(Read(app.item(control), QAccessible::Name));
  }
  return names;
}

// Every text drawn inside `root`, as it reads before its font capitalises it.
QStringList ShownTexts(QQuickItem* root) {
  QStringList texts;
  // A hidden item ends the walk for its whole subtree, so captions on a closed panel are not
  // found; their tab has to be opened first.
  if (root == nullptr || !root->isVisible()) return texts;
  if (root->inherits("QQuickText")) texts.append(root->property("text").toString());
  for (QQuickItem* child : root->childItems()) texts += ShownTexts(child);
  return texts;
}

struct Caption {
  const char* english;
  const char* french;

  // The parameter hides the member of the same name, hence this->.
  QString in(bool french) const { return QString::fromUtf8(french ? this->french : english); }
};

// A caption drawn inside the item named `within` once `tab` is open (any tab when null).
struct ShownCaption {
  const char* within;
  const char* tab;
  Caption caption;
};

// The order of rows matters, since a tab stays open until a later row opens another: the banner
// rows are read with placeTab open.
const ShownCaption kShownCaptions[] = {
    {"npcTab", nullptr, {"Character", "Personnage"}},
    {"magicalTab", nullptr, {"Magic item", "Objet magique"}},
    {"placeTab", nullptr, {"Place", "Lieu"}},
    {"generateButton", nullptr, {"Generate", "Générer"}},
    {"NPCPanel", "npcTab", {"Alignment", "Alignement"}},
    {"NPCPanel", "npcTab", {"Goal", "Objectif"}},
    {"NPCPanel", "npcTab", {"How", "Moyen"}},
    {"NPCPanel", "npcTab", {"Particularity", "Particularité"}},
    {"MagicalPanel", "magicalTab", {"Magic item", "Objet magique"}},
    {"PlacePanel", "placeTab", {"Place to visit", "Lieu à visiter"}},
    {"BannerSlot", nullptr, {"Test ad", "Annonce test"}},
    {"BannerSlot",
     nullptr,
     {"Sample banner, nothing is fetched", "Bannière d’exemple, rien n’est chargé"}},
};

// What a screen reader reads of the item named `item` with no text of its own to show. French
// puts a no-break space before a colon.
struct ReadCaption {
  const char* item;
  QAccessible::Text kind;
  Caption caption;
};

// The flag's name gives the current language in that language, then the one a press switches to.
const ReadCaption kReadCaptions[] = {
    {"flagButton",
     QAccessible::Name,
     {"Language: English. Switch to French", "Langue\u00a0: français. Passer en anglais"}},
    {"redTheme", QAccessible::Name, {"Red theme", "Thème rouge"}},
    {"blueTheme", QAccessible::Name, {"Blue theme", "Thème bleu"}},
    {"greenTheme", QAccessible::Name, {"Green theme", "Thème vert"}},
    {"generateButton",
     QAccessible::Description,
     {"Draws a new result for the open tab", "Tire un nouveau résultat pour l’onglet ouvert"}},
    {"NPCPanel", QAccessible::Name, {"Character", "Personnage"}},
    {"MagicalPanel", QAccessible::Name, {"Magic item", "Objet magique"}},
    {"PlacePanel", QAccessible::Name, {"Place to visit", "Lieu à visiter"}},
    {"BannerSlot", QAccessible::Name, {"Advertisement", "Publicité"}},
};

// The caption a screen reader reads before each of the seven results, on the row that redraws it.
const std::pair<const char*, Caption> kResultCaptions[] = {
    {"NPCname", {"Name", "Nom"}},
    {"alignment", {"Alignment", "Alignement"}},
    {"goal", {"Goal", "Objectif"}},
    {"how", {"How", "Moyen"}},
    {"particularity", {"Particularity", "Particularité"}},
    {"magical", {"Magic item", "Objet magique"}},
    {"place", {"Place to visit", "Lieu à visiter"}},
};

}  // namespace

// The flag: fixed captions through the translator, results through the core.
class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void flagShowsTheSameSelectionInFrenchAndBack() {
    App app;
    const muse::test::ContentTables tables;
    // Covers the results on the closed tabs too, so the switch is checked on all the cards and not
    // just the open one.
    const QStringList english = app.texts(muse::test::resultLabels());
    const QStringList englishNames = ControlNames(app);
    QQuickItem* rotator = app.item("Rotator");
    QVERIFY(rotator != nullptr);
    // It must be still before the tap, or the check after the tap would not prove that the tap
    // started it.
    QVERIFY(!rotator->property("rotating").toBool());

    app.tap("flagButton");
    QVERIFY(rotator->property("rotating").toBool());
    QVERIFY(app.visible("french_flag"));
    QVERIFY(!app.visible("english_flag"));
    QCOMPARE(app.text("npcTab"), "Personnage");
    QCOMPARE(app.text("magicalTab"), "Objet magique");
    QCOMPARE(app.text("generateButton"), "Générer");
    // A name is built from syllables and has no translation, so it must stay identical; the loop
    // below therefore starts at 1.
    QCOMPARE(app.text("NPCname"), english[0]);
    for (int i = 1; i < english.size(); ++i) {
      const QString label = muse::test::resultLabels()[i];
      // An English text that is no entry of its table gives an empty list, so the check below
      // fails for it as well.
      const QStringList french = tables.translations(label, english[i], false);
      QVERIFY2(french.contains(app.text(label)), qPrintable(label + ": " + app.text(label)));
    }
    const QStringList frenchNames = ControlNames(app);
    for (int i = 0; i < frenchNames.size(); ++i) {
      // An empty name would also differ from the English one, so it is ruled out first.
      QVERIFY2(!frenchNames[i].isEmpty(), qPrintable(englishNames[i]));
      QVERIFY2(frenchNames[i] != englishNames[i], qPrintable(englishNames[i]));
    }

    // Let the first turn end, or the check after the second tap could pass on the rotation still
    // running from the first.
    QTRY_VERIFY(!rotator->property("rotating").toBool());
    app.tap("flagButton");
    QVERIFY(rotator->property("rotating").toBool());
    QVERIFY(app.visible("english_flag"));
    QVERIFY(!app.visible("french_flag"));
    // Exact equality shows that the flag neither redraws nor translates back from the text: two
    // goals share one French text, so the French alone could not tell which English goal to
    // restore.
    QCOMPARE(app.texts(muse::test::resultLabels()), english);
    QCOMPARE(ControlNames(app), englishNames);
    QCOMPARE(app.text("npcTab"), "Character");
  }

  void everyFixedCaptionReadsInItsLanguage_data() {
    QTest::addColumn<bool>("french");
    QTest::addRow("English") << false;
    QTest::addRow("French, after the flag") << true;
  }

  // Read from the live screen, as a user sees each caption or a screen reader reads it.
  void everyFixedCaptionReadsInItsLanguage() {
    QFETCH(bool, french);
    App app;
    if (french) app.tap("flagButton");
    // Mismatches are collected rather than failing at once, so one run reports every wrong caption
    // in that language.
    QStringList faults;
    for (const ShownCaption& shown : kShownCaptions) {
      if (shown.tab != nullptr) app.tap(shown.tab);
      const QStringList texts = ShownTexts(app.item(shown.within));
      if (!texts.contains(shown.caption.in(french)))
        faults.append(QStringLiteral("%1 shows \"%2\", not \"%3\"")
                          .arg(shown.within, texts.join("\", \""), shown.caption.in(french)));
    }
    // No tab is opened for these. The last one tapped above was placeTab, so NPCPanel and
    // MagicalPanel must give their names while closed.
    for (const ReadCaption& read : kReadCaptions) {
      const QString text = Read(app.item(read.item), read.kind);
      if (text != read.caption.in(french))
        faults.append(QStringLiteral("%1 reads \"%2\", not \"%3\"")
                          .arg(read.item, text, read.caption.in(french)));
    }
    // The wanted name is caption, separator, then the text on screen: a goal row reads "Goal: "
    // and the goal in English, "Objectif", no-break space, colon, space and the goal in French.
    const QString separator = french ? QStringLiteral("\u00a0: ") : QStringLiteral(": ");
    const Caption redraw{"Redraw", "Tirer à nouveau"};
    for (const auto& [label, caption] : kResultCaptions) {
      QQuickItem* row = app.item(label + QStringLiteral("Row"));
      const QString wanted = caption.in(french) + separator + app.text(label);
      const QString text = Read(row, QAccessible::Name);
      if (text != wanted)
        faults.append(QStringLiteral("%1 reads \"%2\", not \"%3\"").arg(label, text, wanted));
      if (Read(row, QAccessible::Description) != redraw.in(french))
        faults.append(QStringLiteral("%1 says \"%2\" of its press")
                          .arg(label, Read(row, QAccessible::Description)));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }

  // The core keeps indices, so a French draw must also read as French.
  void generatesInFrenchAfterTheSwitch() {
    App app;
    const muse::test::ContentTables tables;
    app.tap("flagButton");
    app.tap("magicalTab");
    app.tap("generateButton");
    // A non-empty list is enough: it proves the text is an entry of the French table, whichever
    // English text it pairs with.
    QVERIFY(!tables.translations("magical", app.text("magical"), true).isEmpty());
    // The alignment is on the character card, which is closed here, so this checks a result
    // outside the tab that was just drawn.
    QVERIFY(!tables.translations("alignment", app.text("alignment"), true).isEmpty());
  }
};

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
