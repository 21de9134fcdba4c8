#include <QtQuickTest/quicktest.h>

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QJSValue>
#include <QRegularExpression>
#include <QTest>
#include <QtMath>

#include "AppFixture.h"
#include "host/Bridge.h"
#include "screenshot/WidestDraws.h"

using muse::app::Widest;
using muse::app::WidestDraws;
using muse::test::App;
using muse::test::sceneBox;

namespace {

const QList<QSize> kSizes{{320, 480}, {320, 568},  {360, 640},  {390, 844},
                          {800, 360}, {1280, 800}, {800, 1280}, {1920, 1080}};
const QStringList kTabs{"npcTab", "magicalTab", "placeTab"};
const QStringList kPanels{"NPCPanel", "MagicalPanel", "PlacePanel"};
const QStringList kControls{"npcTab",     "magicalTab",    "placeTab",   "flagButton",
                            "redTheme",   "blueTheme",     "greenTheme", "generateButton",
                            "backButton", "forwardButton", "copyButton", "keepButton",
                            "keptButton"};
// Beside the character's rows, a finger wide, and as tall as one where the rows are that far
// apart: on a 390 x 844 phone held upright and larger ones, with text up to 150 %. Elsewhere as
// tall as the rows are apart, which no two of them overlap.
const QStringList kLocks{"NPCnameLock", "alignmentLock", "goalLock", "howLock",
                         "particularityLock"};
// The least touch target of the phone platforms' guidelines, in dp: a finger's width.
constexpr qreal kTouchTarget = 48;
const QStringList kValues{"alignment", "goal", "how", "particularity", "magical", "place"};
const QStringList kResults{"NPCname",       "alignment", "goal", "how",
                           "particularity", "magical",   "place"};

// System text at 100 %, 150 % or 200 %, as the run's QT_FONT_DPI sets it.
int TextScale() { return qRound(100 * QFontInfo(QGuiApplication::font()).pixelSize() / 12.0); }

// The panel an item lies on, if any: it may scroll it out of sight vertically.
const QQuickItem* PanelOf(const QQuickItem* item) {
  for (; item != nullptr; item = item->parentItem()) {
    if (kPanels.contains(item->objectName())) return item;
  }
  return nullptr;
}

// Whole, on its lines and on the screen: not elided, no word wider than its box
// (a word that does not fit sticks out of it), no line below its box.
QString TextFault(const QQuickItem* text, const QSizeF window) {
  const QString what =
      text->objectName().isEmpty() ? text->property("text").toString() : text->objectName();
  if (text->property("truncated").toBool()) return what + " is elided";
  if (text->property("contentWidth").toReal() > text->width() + 0.5)
    return what + " is wider than its line";
  if (text->property("contentHeight").toReal() > text->height() + 0.5)
    return what + " is taller than its box";
  const QRectF box = sceneBox(text);
  if (box.left() < -0.5 || box.right() > window.width() + 0.5) return what + " leaves the window";
  if (PanelOf(text) == nullptr && (box.top() < -0.5 || box.bottom() > window.height() + 0.5))
    return what + " leaves the window";
  return {};
}

// What shows beside `panel` that it scrolls: its mark, and over it the fade at each edge that
// cuts its text. Null for a sign not shown, or not made while the panel does not scroll.
struct ScrollSigns {
  const QQuickItem* mark = nullptr;
  const QQuickItem* topFade = nullptr;
  const QQuickItem* bottomFade = nullptr;
};

const QQuickItem* Shown(const QQuickItem* item) {
  return item != nullptr && item->isVisible() ? item : nullptr;
}

ScrollSigns SignsOf(const QQuickItem* panel) {
  ScrollSigns signs;
  for (QQuickItem* sibling : panel->parentItem()->childItems()) {
    if (sibling->property("panel").value<QQuickItem*>() != panel) continue;
    if (auto* fades = Shown(sibling->property("item").value<QQuickItem*>())) {
      for (const QQuickItem* edge : fades->childItems()) {
        if (edge->objectName() == "scrollMark") signs.mark = Shown(edge);
        if (edge->objectName() == "topFade") signs.topFade = Shown(edge);
        if (edge->objectName() == "bottomFade") signs.bottomFade = Shown(edge);
      }
    }
  }
  return signs;
}

// Where each control lies. The lock toggles are left out: they go with their rows' texts, as on
// every new draw.
QList<QRectF> ControlBoxes(const App& app) {
  QList<QRectF> boxes;
  for (const QString& control : kControls) boxes.append(sceneBox(app.item(control)));
  return boxes;
}

}  // namespace

// Every window size from the smallest phone to a desktop, at the run's system
// text size, in both languages and with the widest entries of every table: all
// text whole and on screen, the controls apart, the card readable.
class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { qInfo("system text at %d %%", TextScale()); }

  // A layout that settles only through a loop of bindings warns, and is a fault.
  void init() {
    QTest::failOnWarning(
        QRegularExpression(QStringLiteral("Binding loop|TypeError|ReferenceError")));
  }

  void cleanup() { muse::app::Bridge::drawFrom(nullptr); }

  void everythingFits_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("french");
    QTest::addColumn<int>("widest");
    const QSize minimum = [] {
      App app;
      return app.window()->minimumSize();
    }();
    for (const QSize& size : QList<QSize>{minimum} + kSizes) {
      for (const bool french : {false, true}) {
        for (const auto& [name, widest] :
             {std::pair{"rows", Widest::Rows}, std::pair{"words", Widest::Words}}) {
          QTest::addRow("%dx%d %s %s", size.width(), size.height(), french ? "fr" : "en", name)
              << size << french << int(widest);
        }
      }
    }
  }

  void everythingFits() {
    QFETCH(QSize, size);
    QFETCH(bool, french);
    QFETCH(int, widest);
    QFont nameFont(QStringLiteral("serif"));
    nameFont.setBold(true);
    WidestDraws draws(french, Widest(widest), QGuiApplication::font(), nameFont);
    muse::app::Bridge::drawFrom(&draws);
    App app(size);
    QVERIFY(app.window() != nullptr);
    QCOMPARE(app.window()->size(), size);
    if (french) {
      // French texts are longer: the switch moves no control.
      const QList<QRectF> english = ControlBoxes(app);
      app.tap("flagButton");
      QVERIFY(QQuickTest::qWaitForPolish(app.window()));
      const QList<QRectF> shown = ControlBoxes(app);
      for (int i = 0; i < shown.size(); ++i) {
        QVERIFY2(qAbs(shown[i].x() - english[i].x()) < 0.5 &&
                     qAbs(shown[i].y() - english[i].y()) < 0.5 &&
                     qAbs(shown[i].width() - english[i].width()) < 0.5 &&
                     qAbs(shown[i].height() - english[i].height()) < 0.5,
                 qPrintable(kControls[i] + " moves with the language"));
      }
    }
    for (int i = 0; i < kResults.size(); ++i) QCOMPARE(app.text(kResults[i]), draws.results()[i]);

    for (int tab = 0; tab < kTabs.size(); ++tab) {
      app.tap(kTabs[tab]);
      // The panel just shown is laid out when the window next polishes.
      QVERIFY(QQuickTest::qWaitForPolish(app.window()));
      const QString where = kTabs[tab];

      for (const QQuickItem* text : muse::test::visibleTexts(app.window()->contentItem())) {
        const QString fault = TextFault(text, app.window()->size());
        QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
      }

      QList<QRectF> boxes;
      for (const QString& control : kControls) {
        const QRectF box = sceneBox(app.item(control));
        QVERIFY2(QRectF(QPointF(), app.window()->size()).contains(box), qPrintable(control));
        QVERIFY2(box.width() >= kTouchTarget && box.height() >= kTouchTarget,
                 qPrintable(QStringLiteral("%1 takes a touch on %2 x %3 px")
                                .arg(control)
                                .arg(box.width())
                                .arg(box.height())));
        for (int i = 0; i < boxes.size(); ++i) {
          QVERIFY2(!boxes[i].intersects(box), qPrintable(control + " on " + kControls[i]));
        }
        boxes.append(box);
      }

      if (tab == 0) {
        const bool upright = size.height() > size.width() && size.width() >= 390 &&
                             size.height() >= 844 && TextScale() <= 150;
        // The panel takes no touch past its edges, where it scrolls a lock out of sight.
        const QRectF shown = sceneBox(app.item(kPanels[tab]));
        for (const QString& lock : kLocks) {
          const QRectF whole = sceneBox(app.item(lock));
          const QRectF box = whole.intersected(shown);
          if (box.isEmpty()) continue;
          QVERIFY2(whole.width() >= kTouchTarget && (!upright || box.height() >= kTouchTarget),
                   qPrintable(QStringLiteral("%1 takes a touch on %2 x %3 px")
                                  .arg(lock)
                                  .arg(box.width())
                                  .arg(box.height())));
          for (int i = 0; i < boxes.size(); ++i) {
            QVERIFY2(!boxes[i].intersects(box), qPrintable(lock + " on another control"));
          }
          boxes.append(box);
        }
      }

      const QQuickItem* panel = app.item(kPanels[tab]);
      const QQuickItem* card = app.item("Generator");
      const bool scrolls = panel->property("contentHeight").toReal() > panel->height() + 1;
      const ScrollSigns signs = SignsOf(panel);
      // The mark shows exactly while the card's result does not fit, beside it; the result
      // fades out at the bottom edge, and not at the top, which is in sight.
      QVERIFY2((signs.mark != nullptr) == scrolls,
               qPrintable(where + (scrolls ? " scrolls with no mark" : " shows a mark")));
      QVERIFY2((signs.bottomFade != nullptr) == scrolls && signs.topFade == nullptr,
               qPrintable(where + " fades at an edge that cuts no text, or not at one that does"));
      if (scrolls) {
        // Only where even the smallest results need more room than the card has.
        QCOMPARE(card->property("valueSize").toReal(), card->property("baseValueSize").toReal());
        QVERIFY2(sceneBox(signs.mark).intersects(sceneBox(panel).adjusted(-8, 0, 8, 0)) &&
                     signs.mark->height() < panel->height(),
                 qPrintable(where + " scrolls with no mark in sight"));
      }
      // A text the card cuts is one it scrolls to, under the fade.
      const QRectF inside = sceneBox(panel);
      for (const QQuickItem* text : muse::test::visibleTexts(app.window()->contentItem())) {
        if (PanelOf(text) != panel) continue;
        const QRectF box = sceneBox(text);
        QVERIFY2(box.top() >= inside.top() - 0.5 &&
                     (box.bottom() <= inside.bottom() + 0.5 || signs.bottomFade != nullptr),
                 qPrintable(where + ": " + text->property("text").toString() + " is cut"));
      }
      if (size == QSize(360, 640) && TextScale() <= 150)
        QVERIFY2(!scrolls, qPrintable(where + " needs scrolling on a 360x640 phone"));
      // Read from arm's length: at least 18 px on a phone, half as large again on a
      // tablet or a desktop.
      if (size.width() >= 1280 || size.height() >= 1280) {
        QVERIFY2(card->property("valueSize").toReal() >= 27,
                 "the results do not grow on a large window");
        // The controls grow with the card, to half as large again as on a phone at the least,
        // and no control's text is smaller than its captions.
        const int captions = qFloor(card->property("captionSize").toReal());
        for (const QString& control : kControls) {
          const QRectF box = sceneBox(app.item(control));
          QVERIFY2(box.width() >= 1.4 * kTouchTarget && box.height() >= 1.4 * kTouchTarget,
                   qPrintable(QStringLiteral("%1 on %2 x %3 px")
                                  .arg(control)
                                  .arg(box.width())
                                  .arg(box.height())));
          for (const QQuickItem* text : muse::test::visibleTexts(app.item(control))) {
            const int shown =
                text->property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
            QVERIFY2(shown >= captions, qPrintable(QStringLiteral("%1 at %2 px, captions at %3 px")
                                                       .arg(control)
                                                       .arg(shown)
                                                       .arg(captions)));
          }
        }
      }
      if (size.width() >= 360) {
        for (const QString& value : kValues) {
          const QQuickItem* label = app.shownText(value);
          if (label == nullptr || !label->isVisible()) continue;
          const int shown =
              label->property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
          QVERIFY2(shown >= 18, qPrintable(value + " at " + QString::number(shown) + " px"));
        }
      }
    }
  }

  // A phone turned back and forth lays the screen out again each time, warning-free.
  void turningTheWindowLaysItOutAgain() {
    App app(QSize(360, 640));
    const QRectF portraitCard = sceneBox(app.item("Generator"));
    for (int turn = 0; turn < 2; ++turn) {
      app.window()->resize(640, 360);
      QTRY_VERIFY(sceneBox(app.item("Generator")).width() > 360);
      app.window()->resize(360, 640);
      QTRY_COMPARE(sceneBox(app.item("Generator")), portraitCard);
    }
  }

  // On the smallest window every character needs scrolling; a new draw brings
  // the card's top, with the name, back into sight. The fades follow the edges that cut.
  void newResultScrollsBackToTheTop() {
    App app;
    app.window()->resize(app.window()->minimumSize());
    QTRY_COMPARE(app.window()->contentItem()->size(), QSizeF(app.window()->minimumSize()));
    QVERIFY(QQuickTest::qWaitForPolish(app.window()));
    QQuickItem* panel = app.item("NPCPanel");
    const qreal bottom = panel->property("contentHeight").toReal() - panel->height();
    QVERIFY(bottom > 0);
    panel->setProperty("contentY", bottom);
    QTRY_VERIFY(sceneBox(app.item("NPCname")).top() < sceneBox(panel).top());
    // Scrolled to its end, the card cuts its text at the top alone.
    QVERIFY(SignsOf(panel).topFade != nullptr && SignsOf(panel).bottomFade == nullptr);
    app.tap("generateButton");
    QTRY_COMPARE(panel->property("contentY").toReal(), -panel->property("topMargin").toReal());
    QVERIFY(sceneBox(app.item("NPCname")).top() >= sceneBox(panel).top() - 0.5);
    QVERIFY(SignsOf(panel).topFade == nullptr && SignsOf(panel).bottomFade != nullptr);
  }
};

// QTEST_MAIN would pin fonts to 96 dpi, which is the one thing this test varies.
int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  LayoutTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "LayoutTest.moc"
