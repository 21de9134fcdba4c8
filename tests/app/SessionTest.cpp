#include <QtQuickTest/quicktest.h>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QPointingDevice>
#include <QTest>
#include <QTranslator>
#include <memory>

#include "AppFixture.h"

using muse::test::App;
using muse::test::sceneBox;

namespace {

const QStringList kCharacter = muse::test::cardLabels("NPCPanel");

bool Enabled(const App& app, const QString& name) {
  const QQuickItem* item = app.item(name);
  return item != nullptr && item->isEnabled();
}

QString AccessibleName(const App& app, const QString& name) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(app.item(name));
  return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

// What a screen reader's press, or TalkBack's double tap, sends to the control.
void PressForScreenReader(const App& app, const QString& name) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(app.item(name));
  QVERIFY2(accessible != nullptr && accessible->actionInterface() != nullptr, qPrintable(name));
  accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Taps generate until the open card shows something new, since a draw may repeat.
void GenerateSomethingNew(App& app, const QStringList& card) {
  const QStringList before = app.texts(card);
  for (int tap = 0; tap < 30 && app.texts(card) == before; ++tap) app.tap("generateButton");
  QVERIFY2(app.texts(card) != before, "thirty taps never drew anything new");
}

// The text of the card button's tip the screen shows, or nothing while it shows none.
QString ShownToolTip(const App& app) {
  QList<QQuickItem*> items{app.window()->contentItem()};
  while (!items.isEmpty()) {
    QQuickItem* item = items.takeLast();
    if (!item->isVisible()) continue;
    if (item->objectName() == "cardTip")
      return item->childItems().value(0)->property("text").toString();
    items.append(item->childItems());
  }
  return QString();
}

}  // namespace

// Redrawing one row, walking a card's results and copying the card.
class SessionTest : public QObject {
  Q_OBJECT

 private slots:
  void tapOnARowRedrawsItsFieldAlone_data() {
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("label");
    for (const QString& label : kCharacter)
      QTest::addRow("%s", qPrintable(label)) << "npcTab" << label;
    QTest::addRow("magical") << "magicalTab"
                             << "magical";
    QTest::addRow("place") << "placeTab"
                           << "place";
  }

  // The row glows at every tap, drawn anew or not; the other rows and cards hold still.
  void tapOnARowRedrawsItsFieldAlone() {
    QFETCH(QString, tab);
    QFETCH(QString, label);
    App app;
    app.tap(tab);
    const QStringList before = app.texts(muse::test::resultLabels());
    const int field = muse::test::resultLabels().indexOf(label);
    QQuickItem* row = app.item(label + "Row");
    QVERIFY(row != nullptr);
    QVERIFY(!Enabled(app, "backButton"));
    bool changed = false;
    for (int tap = 0; tap < 30 && !changed; ++tap) {
      app.tap(label + "Row");
      QVERIFY(row->property("playing").toBool());
      QStringList after = app.texts(muse::test::resultLabels());
      changed = after[field] != before[field];
      after[field] = before[field];
      QCOMPARE(after, before);
    }
    QVERIFY2(changed, "thirty taps never drew anything new");
    QVERIFY(Enabled(app, "backButton"));
    app.tap("backButton");
    QCOMPARE(app.texts(muse::test::resultLabels()), before);
  }

  // A finger that slides off a row before it lifts has changed its mind: nothing is redrawn.
  void aPressThatSlidesOffARowRedrawsNothing() {
    App app;
    QQuickItem* row = app.item("goalRow");
    QVERIFY(row != nullptr);
    const QPoint centre = row->mapToScene(QPointF(row->width(), row->height()) / 2).toPoint();
    const QPoint outside(centre.x(), app.window()->height() - 2);
    const QString goal = app.text("goal");
    QTest::mousePress(app.window(), Qt::LeftButton, {}, centre);
    QVERIFY(row->property("pressed").toBool());
    QTest::mouseMove(app.window(), outside);
    QVERIFY(!row->property("pressed").toBool());
    QTest::mouseRelease(app.window(), Qt::LeftButton, {}, outside);
    QCOMPARE(app.text("goal"), goal);
  }

  void aFlickOrASwipeFromARowLetsItGo_data() {
    QTest::addColumn<bool>("finger");
    QTest::addColumn<QPoint>("travel");
    QTest::addRow("flick by mouse") << false << QPoint(0, -120);
    QTest::addRow("flick by finger") << true << QPoint(0, -120);
    QTest::addRow("swipe") << true << QPoint(160, 0);
  }

  // The panel's flick or the card's swipe takes the gesture from the row it began on: the
  // row shows no press once it is taken, and redraws nothing.
  void aFlickOrASwipeFromARowLetsItGo() {
    QFETCH(bool, finger);
    QFETCH(QPoint, travel);
    // Outlives the window that saw it.
    const std::unique_ptr<QPointingDevice> touchscreen(QTest::createTouchDevice());
    App app;
    // Where the character needs scrolling, so that its panel flicks.
    app.window()->resize(app.window()->minimumSize());
    const QQuickItem* panel = app.item("NPCPanel");
    QTRY_VERIFY(panel->property("contentHeight").toReal() > panel->height() + 60);
    const QStringList first = app.texts(kCharacter);
    GenerateSomethingNew(app, kCharacter);
    const QStringList second = app.texts(kCharacter);
    // The rows are placed anew for the new texts when the window next polishes.
    QVERIFY(QQuickTest::qWaitForPolish(app.window()));
    const qreal top = panel->property("contentY").toReal();

    // From near the lower edge of what the panel shows of the row, so that an upward flick
    // is taken while the finger is still over it.
    QQuickItem* row = app.item("alignmentRow");
    const QRectF shown = sceneBox(row).intersected(sceneBox(panel));
    const QPoint from = QPointF(shown.center().x(), shown.bottom() - 4).toPoint();
    const auto press = [&](QPoint at) {
      if (finger)
        QTest::touchEvent(app.window(), touchscreen.get()).press(0, at);
      else
        QTest::mousePress(app.window(), Qt::LeftButton, {}, at);
    };
    const auto move = [&](QPoint at) {
      if (finger)
        QTest::touchEvent(app.window(), touchscreen.get()).move(0, at);
      else
        QTest::mouseMove(app.window(), at);
    };
    const auto release = [&](QPoint at) {
      if (finger)
        QTest::touchEvent(app.window(), touchscreen.get()).release(0, at);
      else
        QTest::mouseRelease(app.window(), Qt::LeftButton, {}, at);
    };
    press(from);
    QVERIFY(row->property("pressed").toBool());
    // In steps of a few pixels, as a finger moves, so that the gesture is taken over the row.
    for (int step = 1; step <= 60; ++step) move(from + travel * step / 60);
    QVERIFY(!row->property("pressed").toBool());
    release(from + travel);
    QVERIFY(!row->property("pressed").toBool());
    if (travel.y() != 0) {
      QVERIFY(panel->property("contentY").toReal() > top);
      QCOMPARE(app.texts(kCharacter), second);
    } else {
      QCOMPARE(app.texts(kCharacter), first);
    }
  }

  void backAndForwardWalkTheOpenCardAndStopAtItsEnds() {
    App app;
    const QStringList first = app.texts(kCharacter);
    GenerateSomethingNew(app, kCharacter);
    const QStringList second = app.texts(kCharacter);
    GenerateSomethingNew(app, kCharacter);
    const QStringList third = app.texts(kCharacter);
    QVERIFY(Enabled(app, "backButton"));
    QVERIFY(!Enabled(app, "forwardButton"));

    app.tap("backButton");
    QCOMPARE(app.texts(kCharacter), second);
    app.tap("backButton");
    QCOMPARE(app.texts(kCharacter), first);
    QVERIFY(!Enabled(app, "backButton"));
    QVERIFY(Enabled(app, "forwardButton"));
    app.tap("backButton");
    QCOMPARE(app.texts(kCharacter), first);

    // The place has had one result only; the character keeps its place in its history.
    app.tap("placeTab");
    QVERIFY(!Enabled(app, "backButton"));
    QVERIFY(!Enabled(app, "forwardButton"));
    app.tap("npcTab");
    QVERIFY(Enabled(app, "forwardButton"));

    // By keyboard, as by tap.
    app.item("forwardButton")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(app.window(), Qt::Key_Space);
    QCOMPARE(app.texts(kCharacter), second);
    app.tap("forwardButton");
    QCOMPARE(app.texts(kCharacter), third);
    QVERIFY(!Enabled(app, "forwardButton"));

    // A new result after going back drops what was ahead.
    app.tap("backButton");
    GenerateSomethingNew(app, kCharacter);
    QVERIFY(!Enabled(app, "forwardButton"));
    app.tap("backButton");
    QCOMPARE(app.texts(kCharacter), second);
  }

  // A swipe to the right goes back, to the left forward.
  void swipeAcrossTheCardWalksIt() {
    // Outlives the window that saw it.
    const std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
    App app;
    const QStringList first = app.texts(kCharacter);
    GenerateSomethingNew(app, kCharacter);
    const QStringList second = app.texts(kCharacter);
    const QQuickItem* card = app.item("Generator");
    const auto swipe = [&](qreal across) {
      const QPoint from =
          card->mapToScene(QPointF(card->width() / 2 - across / 2, card->height() / 2)).toPoint();
      QTest::touchEvent(app.window(), finger.get()).press(0, from);
      for (int step = 1; step <= 10; ++step) {
        QTest::touchEvent(app.window(), finger.get())
            .move(0, from + QPoint(qRound(across * step / 10), 0));
      }
      QTest::touchEvent(app.window(), finger.get()).release(0, from + QPoint(qRound(across), 0));
    };
    swipe(160);
    QCOMPARE(app.texts(kCharacter), first);
    swipe(-160);
    QCOMPARE(app.texts(kCharacter), second);
  }

  void copyPutsTheOpenCardOnTheClipboard_data() {
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("french");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("confirmation");
    QTest::addRow("character") << "npcTab"
                               << "NPCPanel" << false << false << "Copied";
    QTest::addRow("character in French") << "npcTab"
                                         << "NPCPanel" << true << false << "Copié";
    QTest::addRow("magic item") << "magicalTab"
                                << "MagicalPanel" << false << false << "Copied";
    QTest::addRow("place in French") << "placeTab"
                                     << "PlacePanel" << true << false << "Copié";
    QTest::addRow("character, taken at once") << "npcTab"
                                              << "NPCPanel" << false << true << "Could not copy";
    QTest::addRow("place in French, taken at once")
        << "placeTab"
        << "PlacePanel" << true << true << "Copie impossible";
  }

  // What is pasted is what the card shows, with the captions in the language of the screen;
  // "Copied" shows only when the clipboard kept it. A clipboard taken at once by another
  // program, as a clipboard manager may, holds something else when the app reads it back.
  void copyPutsTheOpenCardOnTheClipboard() {
    QFETCH(QString, tab);
    QFETCH(QString, panel);
    QFETCH(bool, french);
    QFETCH(bool, taken);
    QFETCH(QString, confirmation);
    App app;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    QObject taker;
    if (taken) {
      QObject::connect(clipboard, &QClipboard::dataChanged, &taker, [clipboard] {
        if (!clipboard->text().isEmpty()) clipboard->clear();
      });
    }
    if (french) app.tap("flagButton");
    app.tap(tab);
    QQuickItem* note = app.item("CopyConfirmation");
    QVERIFY(note != nullptr);
    QVERIFY(!note->isVisible());

    app.tap("copyButton");
    if (!taken) {
      QCOMPARE(clipboard->text(), muse::test::copiedText(app, panel, french));
      QVERIFY(clipboard->text().contains(app.text(muse::test::cardLabels(panel).last())));
    }
    QTRY_VERIFY(note->isVisible());
    QCOMPARE(AccessibleName(app, "CopyConfirmation"), confirmation);
    QTRY_VERIFY_WITH_TIMEOUT(!note->isVisible(), 3000);
  }

  // The copy's captions are the translation files' own: the goal captioned anew in a copy of
  // the French .ts file, made into a translator as the app's are, is the caption pasted.
  void aCaptionChangedInItsTranslationFileChangesTheCopy() {
    App app;
    app.tap("flagButton");
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/changed/muse_fr.qm")));
    QCoreApplication::installTranslator(&translator);
    app.tap("copyButton");
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(QGuiApplication::clipboard()->text().contains("\nDessein\u00a0: " + app.text("goal")),
             qPrintable(QGuiApplication::clipboard()->text()));
  }

  // Under a resting mouse each card button names what it does, and the name goes
  // once the mouse leaves.
  void cardButtonsShowTheirNameUnderAMouse() {
    App app;
    GenerateSomethingNew(app, kCharacter);
    QCOMPARE(ShownToolTip(app), QString());
    for (const auto& [control, name] :
         {std::pair{"copyButton", "Copy the result"}, std::pair{"backButton", "Previous result"}}) {
      const QQuickItem* button = app.item(control);
      QVERIFY2(button != nullptr && button->isEnabled(), control);
      const QPointF centre = button->mapToScene(QPointF(button->width(), button->height()) / 2);
      QTest::mouseMove(app.window(), centre.toPoint());
      QTRY_COMPARE_WITH_TIMEOUT(ShownToolTip(app), QString(name), 3000);
    }
    QTest::mouseMove(app.window(), QPoint(1, app.window()->height() / 2));
    QTRY_COMPARE_WITH_TIMEOUT(ShownToolTip(app), QString(), 3000);
  }

  void rowsAndControlsHaveScreenReaderNamesAndPressActionsInBothLanguages() {
    App app;
    const QStringList controls{"NPCnameRow",       "alignmentRow", "goalRow",  "howRow",
                               "particularityRow", "magicalRow",   "placeRow", "backButton",
                               "forwardButton",    "copyButton"};
    QStringList english;
    for (const QString& control : controls) english.append(AccessibleName(app, control));
    QCOMPARE(english[2], "Goal: " + app.text("goal"));
    QCOMPARE(english[7], "Previous result");
    app.tap("flagButton");
    for (int i = 0; i < controls.size(); ++i) {
      const QString french = AccessibleName(app, controls[i]);
      QVERIFY2(!english[i].isEmpty() && !french.isEmpty() && french != english[i],
               qPrintable(controls[i] + ": " + english[i] + " / " + french));
    }
    QCOMPARE(AccessibleName(app, "goalRow"), "Objectif\u00a0: " + app.text("goal"));

    // The focus stays on the row it redraws: the announcer speaks the row anew.
    const QString goal = app.text("goal");
    for (int press = 0; press < 30 && app.text("goal") == goal; ++press)
      PressForScreenReader(app, "goalRow");
    QVERIFY(app.text("goal") != goal);
    QCOMPARE(AccessibleName(app, "announcer"), "Objectif\u00a0: " + app.text("goal"));
    PressForScreenReader(app, "backButton");
    QCOMPARE(app.text("goal"), goal);
    PressForScreenReader(app, "copyButton");
    QVERIFY(QGuiApplication::clipboard()->text().contains(goal));
  }
};

QTEST_MAIN(SessionTest)
#include "SessionTest.moc"
