#include <QRandomGenerator>
#include <QTest>
#include <array>

#include "AppFixture.h"
#include "ContentTables.h"

using muse::test::App;

namespace {

// MUSE_STORM_TAPS shortens the storm for slow runs, such as under valgrind.
int StormTaps() {
  bool given = false;
  const int taps = qEnvironmentVariableIntValue("MUSE_STORM_TAPS", &given);
  return given ? taps : 2000;
}

constexpr std::array kControls{"npcTab",     "magicalTab", "placeTab",  "generateButton",
                               "flagButton", "redTheme",   "blueTheme", "greenTheme"};

// Which labels each panel's generate renews.
QStringList LabelsOf(const QString& panel) {
  if (panel == "NPCPanel") return {"NPCname", "alignment", "goal", "how", "particularity"};
  if (panel == "MagicalPanel") return {"magical"};
  return {"place"};
}

quint32 StormSeed() {
  bool given = false;
  const quint32 seed = qEnvironmentVariableIntValue("MUSE_STORM_SEED", &given);
  return given ? seed : QRandomGenerator::system()->generate();
}

// What the screen must show, kept from the taps alone.
struct Expected {
  QString panel = "NPCPanel";
  bool french = false;
  QString themeControl;
  // Every text each label may show; a French text shared by two goals leaves two English ones.
  QMap<QString, QStringList> texts;
};

}  // namespace

// Random taps on the real screen, each followed by every check that can be read from its items.
class TapStormTest : public QObject {
  Q_OBJECT

 private slots:
  void everyRandomTapLeavesTheScreenRight() {
    const quint32 seed = StormSeed();
    qInfo("tap storm seed %u (set MUSE_STORM_SEED to replay)", seed);
    QRandomGenerator draws(seed);
    App app;
    QVERIFY(app.window() != nullptr);
    const muse::test::ContentTables tables;
    Expected expected;
    for (const QString& label : muse::test::resultLabels())
      expected.texts[label] = {app.text(label)};
    const int taps = StormTaps();
    for (int step = 0; step < taps; ++step) {
      const QString control = kControls[draws.bounded(static_cast<int>(kControls.size()))];
      Advance(expected, control, tables);
      app.tap(control);
      const QString problem = Problem(app, tables, expected, control);
      QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("seed %1, step %2 (%3): %4")
                                                 .arg(seed)
                                                 .arg(step)
                                                 .arg(control, problem)));
      // The checks passed, so what each label shows is the one text it may show from now on.
      for (const QString& label : muse::test::resultLabels())
        expected.texts[label] = {app.text(label)};
    }
  }

 private:
  // What a tap on `control` changes before it is read back.
  static void Advance(Expected& expected, const QString& control,
                      const muse::test::ContentTables& tables) {
    if (control == "npcTab") expected.panel = "NPCPanel";
    if (control == "magicalTab") expected.panel = "MagicalPanel";
    if (control == "placeTab") expected.panel = "PlacePanel";
    if (control.endsWith("Theme")) expected.themeControl = control;
    if (control != "flagButton") return;
    for (auto it = expected.texts.begin(); it != expected.texts.end(); ++it) {
      if (it.key() == "NPCname") continue;
      QStringList translated;
      for (const QString& text : it.value())
        translated += tables.translations(it.key(), text, expected.french);
      it.value() = translated;
    }
    expected.french = !expected.french;
  }

  static QString Problem(const App& app, const muse::test::ContentTables& tables,
                         const Expected& expected, const QString& control) {
    for (const char* panel : {"NPCPanel", "MagicalPanel", "PlacePanel"}) {
      if (app.visible(panel) != (expected.panel == panel))
        return QStringLiteral("%1 is %2").arg(panel, app.visible(panel) ? "shown" : "hidden");
    }
    if (app.visible("french_flag") != expected.french ||
        app.visible("english_flag") == expected.french)
      return QStringLiteral("the flag shown is not the one of the language");
    const QStringList renewed =
        control == "generateButton" ? LabelsOf(expected.panel) : QStringList();
    for (const QString& label : muse::test::resultLabels()) {
      const QString shown = app.text(label);
      const bool isEntry = label == "NPCname"
                               ? tables.isName(shown)
                               : !tables.translations(label, shown, expected.french).isEmpty();
      if (!isEntry)
        return QStringLiteral("%1 shows \"%2\", no entry of its table").arg(label, shown);
      // Only generate draws, and only for the open panel: everything else keeps the selection.
      if (!renewed.contains(label) && !expected.texts[label].contains(shown))
        return QStringLiteral("%1 shows \"%2\", not \"%3\"")
            .arg(label, shown, expected.texts[label].join("\" or \""));
    }
    if (expected.themeControl.isEmpty()) return {};
    const QColor theme = app.item(expected.themeControl)->property("swatchColor").value<QColor>();
    for (const QQuickItem* image : app.tagged("themed")) {
      if (image->property("tint").value<QColor>() != theme)
        return QStringLiteral("%1 is not tinted %2").arg(image->objectName(), theme.name());
    }
    return {};
  }
};

QTEST_MAIN(TapStormTest)
#include "TapStormTest.moc"
