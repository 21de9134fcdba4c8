#include <QClipboard>
#include <QGuiApplication>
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

// "row" taps one of the open card's rows.
constexpr std::array kControls{"npcTab",     "magicalTab", "placeTab",      "generateButton",
                               "flagButton", "redTheme",   "blueTheme",     "greenTheme",
                               "row",        "backButton", "forwardButton", "copyButton"};

using muse::test::cardLabels;

// Each label's possible texts, for one result of a card.
using Result = QMap<QString, QStringList>;

// A card's last results, as the screen must walk them.
struct History {
  QList<Result> results;
  qsizetype shown = 0;
};

constexpr qsizetype kHistoryLength = 50;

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
  // By panel.
  QMap<QString, History> histories;
};

// The texts of the card of `panel` as they are shown.
Result Shown(const App& app, const QString& panel) {
  Result shown;
  for (const QString& label : cardLabels(panel)) shown[label] = {app.text(label)};
  return shown;
}

bool Shows(const Result& result, const Result& shown) {
  for (auto it = shown.begin(); it != shown.end(); ++it) {
    if (!result[it.key()].contains(it.value().constFirst())) return false;
  }
  return true;
}

// A new result that differs from the one shown becomes the newest entry; what was ahead goes.
void Record(History& history, const Result& shown) {
  if (Shows(history.results[history.shown], shown)) return;
  history.results.resize(history.shown + 1);
  if (history.results.size() == kHistoryLength) history.results.removeFirst();
  history.results.append(shown);
  history.shown = history.results.size() - 1;
}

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
    for (const QString panel : {"NPCPanel", "MagicalPanel", "PlacePanel"})
      expected.histories[panel].results = {Shown(app, panel)};
    const int taps = StormTaps();
    for (int step = 0; step < taps; ++step) {
      QString control = kControls[draws.bounded(static_cast<int>(kControls.size()))];
      if (control == "row") {
        const QStringList rows = cardLabels(expected.panel);
        control = rows[draws.bounded(static_cast<int>(rows.size()))] + "Row";
      }
      Advance(expected, control, tables);
      QGuiApplication::clipboard()->clear();
      app.tap(control);
      if (control == "generateButton" || control.endsWith("Row"))
        Record(expected.histories[expected.panel], Shown(app, expected.panel));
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
    if (control == "backButton" || control == "forwardButton") {
      History& history = expected.histories[expected.panel];
      const qsizetype step = control == "backButton" ? -1 : 1;
      history.shown = qBound<qsizetype>(0, history.shown + step, history.results.size() - 1);
      const Result& result = history.results[history.shown];
      for (auto it = result.begin(); it != result.end(); ++it)
        expected.texts[it.key()] = it.value();
    }
    if (control != "flagButton") return;
    const auto translate = [&](QMap<QString, QStringList>& texts) {
      for (auto it = texts.begin(); it != texts.end(); ++it) {
        if (it.key() == "NPCname") continue;
        QStringList translated;
        for (const QString& text : it.value())
          translated += tables.translations(it.key(), text, expected.french);
        // Kept results go through many flags: two goals sharing a French text would double.
        translated.removeDuplicates();
        it.value() = translated;
      }
    };
    translate(expected.texts);
    for (History& history : expected.histories) {
      for (Result& result : history.results) translate(result);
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
    QStringList renewed;
    if (control == "generateButton") renewed = cardLabels(expected.panel);
    if (control.endsWith("Row")) renewed = {control.chopped(3)};
    for (const QString& label : muse::test::resultLabels()) {
      const QString shown = app.text(label);
      const bool isEntry = label == "NPCname"
                               ? tables.isName(shown)
                               : !tables.translations(label, shown, expected.french).isEmpty();
      if (!isEntry)
        return QStringLiteral("%1 shows \"%2\", no entry of its table").arg(label, shown);
      // Only generate and a row draw, and only for the open panel: everything else keeps the
      // selection or, walking, shows the result the history is at.
      if (!renewed.contains(label) && !expected.texts[label].contains(shown))
        return QStringLiteral("%1 shows \"%2\", not \"%3\"")
            .arg(label, shown, expected.texts[label].join("\" or \""));
    }
    const History& history = expected.histories[expected.panel];
    if (app.item("backButton")->isEnabled() != (history.shown > 0))
      return QStringLiteral("back is %1").arg(history.shown > 0 ? "disabled" : "enabled");
    const bool ahead = history.shown + 1 < history.results.size();
    if (app.item("forwardButton")->isEnabled() != ahead)
      return QStringLiteral("forward is %1").arg(ahead ? "disabled" : "enabled");
    const QString copied = QGuiApplication::clipboard()->text();
    const QString copy =
        control == "copyButton" ? muse::test::copiedText(app, expected.panel, expected.french) : "";
    if (copied != copy) return QStringLiteral("copied \"%1\", not \"%2\"").arg(copied, copy);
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
