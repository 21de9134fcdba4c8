#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointingDevice>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

#include "AppFixture.h"

using muse::test::App;

namespace {

const QStringList kControls{"npcTab",     "magicalTab",        "placeTab",      "flagButton",
                            "redTheme",   "blueTheme",         "greenTheme",    "keepButton",
                            "keptButton", "NPCnameLock",       "alignmentLock", "goalLock",
                            "howLock",    "particularityLock", "generateButton"};
const QStringList kTabs{"npcTab", "magicalTab", "placeTab"};
const QStringList kPanels{"NPCPanel", "MagicalPanel", "PlacePanel"};
const QStringList kCharacter = muse::test::cardLabels("NPCPanel");

QString Focused(const App& app) {
  const QQuickItem* item = app.window()->activeFocusItem();
  return item != nullptr ? item->objectName() : QString();
}

void FocusByKeyboard(App& app, const QString& control) {
  QQuickItem* item = app.item(control);
  QVERIFY2(item != nullptr, qPrintable(control));
  item->forceActiveFocus(Qt::TabFocusReason);
  QTRY_COMPARE(Focused(app), control);
}

// A key event as the platform sends it, a repeat of a held key or not.
void SendKey(QWindow* window, QEvent::Type type, int key, bool repeat) {
  QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
  QCoreApplication::sendEvent(window, &event);
}

// The panel the core shows, which the tab bar must agree with.
int OpenPanel(const App& app) {
  int open = -1;
  for (int i = 0; i < kPanels.size(); ++i) {
    if (app.visible(kPanels[i])) {
      if (open >= 0) return -1;
      open = i;
    }
  }
  return open;
}

// The longest run of pixels, stepping out from `from` along `step` for up to 10 px,
// that the focused frame shows at 3:1 or more against the unfocused one.
int MarkedRun(const QImage& focused, const QImage& unfocused, QPoint from, QPoint step) {
  int best = 0;
  int run = 0;
  for (int i = -2; i < 10; ++i) {
    const QPoint at = from + step * i;
    if (!focused.rect().contains(at)) break;
    run = muse::test::contrast(focused.pixel(at), unfocused.pixel(at)) >= 3 ? run + 1 : 0;
    best = std::max(best, run);
  }
  return best;
}

}  // namespace

// Every control works from the keyboard, and the tabs always show the core's category.
class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void tabVisitsEveryControlWithItsMark() {
    App app;
    // A bare X server has no window manager to activate the window; focusing its
    // content does what activation would.
    app.window()->contentItem()->forceActiveFocus();
    QStringList visited;
    // The rows and the card's other controls lie between them too.
    for (int i = 0; i < 3 * kControls.size() && visited.size() < kControls.size(); ++i) {
      QTest::keyClick(app.window(), Qt::Key_Tab);
      const QString focused = Focused(app);
      if (!kControls.contains(focused) || visited.contains(focused)) continue;
      visited.append(focused);
      const QQuickItem* mark = app.item("focusMark");
      QVERIFY2(mark != nullptr && mark->isVisible(), qPrintable(focused));
      QCOMPARE(mark->parentItem(), app.item(focused));
    }
    QCOMPARE(visited.size(), kControls.size());
  }

  void arrowsOpenTheNeighbouringTab_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::addRow("right") << 0 << int(Qt::Key_Right) << 1;
    QTest::addRow("right from the last") << 2 << int(Qt::Key_Right) << 0;
    QTest::addRow("left") << 2 << int(Qt::Key_Left) << 1;
    QTest::addRow("left from the first") << 0 << int(Qt::Key_Left) << 2;
    QTest::addRow("home") << 2 << int(Qt::Key_Home) << 0;
    QTest::addRow("end") << 0 << int(Qt::Key_End) << 2;
  }

  // The core opens the panel, the bar's current tab and the focus follow, and a
  // generate then renews the category the bar shows.
  void arrowsOpenTheNeighbouringTab() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    App app;
    app.tap(kTabs[from]);
    FocusByKeyboard(app, kTabs[from]);
    QTest::keyClick(app.window(), Qt::Key(key));
    QCOMPARE(OpenPanel(app), to);
    QCOMPARE(Focused(app), kTabs[to]);
    const QQuickItem* bar = app.item(kTabs[to])->parentItem();
    while (bar != nullptr && !bar->property("currentIndex").isValid()) bar = bar->parentItem();
    QVERIFY(bar != nullptr);
    QCOMPARE(bar->property("currentIndex").toInt(), to);
    for (int i = 0; i < kTabs.size(); ++i)
      QCOMPARE(app.item(kTabs[i])->property("checked").toBool(), i == to);

    const QStringList labels = to == 0 ? kCharacter : QStringList{to == 1 ? "magical" : "place"};
    const QStringList before = app.texts(labels);
    const QString otherLabel = to == 0 ? "place" : "NPCname";
    const QString other = app.text(otherLabel);
    for (int i = 0; i < 30 && app.texts(labels) == before; ++i) app.tap("generateButton");
    QVERIFY(app.texts(labels) != before);
    QCOMPARE(app.text(otherLabel), other);
  }

  void keysActivateTheFocusedControl_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    for (const char* control : {"magicalTab", "flagButton", "blueTheme", "generateButton"}) {
      for (const auto& [name, key] :
           {std::pair{"space", Qt::Key_Space}, std::pair{"return", Qt::Key_Return},
            std::pair{"enter", Qt::Key_Enter}}) {
        QTest::addRow("%s %s", control, name) << QString(control) << int(key);
      }
    }
  }

  void keysActivateTheFocusedControl() {
    QFETCH(QString, control);
    QFETCH(int, key);
    App app;
    const QStringList character = app.texts(kCharacter);
    const QColor startTint = app.item("resultFrame")->property("tint").value<QColor>();
    FocusByKeyboard(app, control);
    QTest::keyClick(app.window(), Qt::Key(key));
    if (control == "magicalTab") {
      QCOMPARE(OpenPanel(app), 1);
    } else if (control == "flagButton") {
      QVERIFY(app.visible("french_flag"));
      QCOMPARE(app.text("npcTab"), "Personnage");
    } else if (control == "blueTheme") {
      QVERIFY(app.item("resultFrame")->property("tint").value<QColor>() != startTint);
      QVERIFY(app.item("blueTheme")->property("checked").toBool());
    } else {
      QVERIFY(app.texts(kCharacter) != character);
    }
    QCOMPARE(Focused(app), control);
  }

  // A key held down activates once, when it goes down or comes up, however long it is held.
  void holdingAKeyActivatesOnce_data() {
    QTest::addColumn<int>("key");
    QTest::addRow("space") << int(Qt::Key_Space);
    QTest::addRow("return") << int(Qt::Key_Return);
    QTest::addRow("enter") << int(Qt::Key_Enter);
  }

  void holdingAKeyActivatesOnce() {
    QFETCH(int, key);
    App app;
    QSignalSpy draws(app.item("resultGlow"), SIGNAL(flared()));
    FocusByKeyboard(app, "generateButton");
    // As X repeats a held key: a release and a press marked as repeats, until it is let go.
    SendKey(app.window(), QEvent::KeyPress, key, false);
    for (int repeat = 0; repeat < 5; ++repeat) {
      SendKey(app.window(), QEvent::KeyRelease, key, true);
      SendKey(app.window(), QEvent::KeyPress, key, true);
    }
    SendKey(app.window(), QEvent::KeyRelease, key, false);
    QCOMPARE(draws.count(), 1);
  }

  void aTapFocusesTheControlWithoutAMark_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("finger");
    for (const char* control :
         {"magicalTab", "flagButton", "blueTheme", "generateButton", "copyButton", "goalRow"}) {
      QTest::addRow("%s by mouse", control) << QString(control) << false;
      QTest::addRow("%s by finger", control) << QString(control) << true;
    }
  }

  // A tap focuses the control, as a press of a button does, but only the keyboard brings
  // the mark: one that Tab had shown goes with the tap, and the next Tab shows it again.
  void aTapFocusesTheControlWithoutAMark() {
    QFETCH(QString, control);
    QFETCH(bool, finger);
    // Outlives the window that saw it.
    const std::unique_ptr<QPointingDevice> touchscreen(QTest::createTouchDevice());
    App app;
    app.window()->contentItem()->forceActiveFocus();
    FocusByKeyboard(app, "npcTab");
    const QQuickItem* mark = app.item("focusMark");
    QVERIFY(mark != nullptr && mark->isVisible());

    if (finger) {
      const QQuickItem* item = app.item(control);
      const QPoint centre = item->mapToScene(QPointF(item->width(), item->height()) / 2).toPoint();
      QTest::touchEvent(app.window(), touchscreen.get()).press(0, centre);
      QTest::touchEvent(app.window(), touchscreen.get()).release(0, centre);
    } else {
      app.tap(control);
    }
    QCOMPARE(Focused(app), control);
    QVERIFY(!mark->isVisible());

    QTest::keyClick(app.window(), Qt::Key_Tab);
    QVERIFY(Focused(app) != control);
    QVERIFY(mark->isVisible());
    QCOMPARE(mark->parentItem(), app.window()->activeFocusItem());
  }

  // At least 2 px on every side of the control, at 3:1 or more against what the
  // same pixels show without the focus.
  void focusMarkStandsOut() {
    App app;
    for (const QString& control : kControls) {
      app.window()->contentItem()->forceActiveFocus(Qt::OtherFocusReason);
      const QImage unfocused = app.window()->grabWindow();
      FocusByKeyboard(app, control);
      const QImage focused = app.window()->grabWindow();
      QVERIFY(!focused.isNull() && focused.size() == unfocused.size());
      const QQuickItem* item = app.item(control);
      const qreal ratio = focused.width() / qreal(app.window()->width());
      const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
      const auto at = [&](qreal x, qreal y) { return QPointF(x, y).toPoint() * ratio; };
      const QPointF centre = box.center();
      const struct {
        const char* side;
        QPoint from;
        QPoint step;
      } sides[] = {{"left", at(box.left(), centre.y()), {-1, 0}},
                   {"right", at(box.right(), centre.y()), {1, 0}},
                   {"top", at(centre.x(), box.top()), {0, -1}},
                   {"bottom", at(centre.x(), box.bottom()), {0, 1}}};
      for (const auto& side : sides) {
        QVERIFY2(MarkedRun(focused, unfocused, side.from, side.step) >= 2 * ratio,
                 qPrintable(control + " " + side.side));
      }
    }
  }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
