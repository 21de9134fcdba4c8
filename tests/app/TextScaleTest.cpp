#include <QtQml/qqml.h>
#include <QtQuickTest/quicktest.h>

#include <QFont>
#include <QGuiApplication>
#include <QQmlExpression>
#include <QTest>

#include "AppFixture.h"

using muse::test::App;
using muse::test::sceneBox;

namespace {

const QList<QSize> kSizes{{320, 360}, {320, 480}, {320, 568},  {360, 640}, {390, 844},
                          {414, 896}, {800, 360}, {1280, 800}, {800, 1280}};
// Every control and the card.
const QStringList kPlaced{"npcTab",     "magicalTab",    "placeTab",   "flagButton",
                          "redTheme",   "blueTheme",     "greenTheme", "Generator",
                          "backButton", "forwardButton", "copyButton", "generateButton",
                          "BannerSlot"};

// A size of the screen's theme, as a tab reads it: "textSize", what the screen takes from the
// system, or "controlTextSize", the controls' text, larger on a large window.
qreal ThemeSize(App& app, const QString& size) {
  QQuickItem* tab = app.item(QStringLiteral("npcTab"));
  QQmlExpression read(qmlContext(tab), tab, QStringLiteral("Theme.") + size);
  return read.evaluate().toReal();
}

// The first visible text under `root` that shows `text`, or the first of all for none.
QQuickItem* TextUnder(QQuickItem* root, const QString& text = {}) {
  for (QQuickItem* found : muse::test::visibleTexts(root)) {
    if (text.isEmpty() || found->property("text").toString().startsWith(text)) return found;
  }
  return nullptr;
}

qreal DrawnSize(const QQuickItem* text) {
  return text->property("fontInfo").value<QVariantMap>().value("pixelSize").toReal();
}

}  // namespace

// The tabs and the banner at the system's text size, run at 100, 150 and 200 %, in every
// window from a small phone to a desktop; and a switch of language, whose texts are longer
// in French, moves no control.
class TextScaleTest : public QObject {
  Q_OBJECT

 private slots:
  void sizes_data() {
    QTest::addColumn<QSize>("size");
    for (const QSize& size : kSizes) QTest::addRow("%dx%d", size.width(), size.height()) << size;
  }

  void switchingLanguageMovesNothing_data() { sizes_data(); }
  void switchingLanguageMovesNothing() {
    QFETCH(QSize, size);
    App app(size);
    QVERIFY(app.window() != nullptr);
    QList<QRectF> english;
    for (const QString& name : kPlaced) english << sceneBox(app.item(name));
    app.tap("flagButton");
    QVERIFY(QQuickTest::qWaitForPolish(app.window()));
    QCOMPARE(app.text("alignment").isEmpty(), false);
    for (int i = 0; i < kPlaced.size(); ++i) {
      const QRectF french = sceneBox(app.item(kPlaced[i]));
      QVERIFY2(qAbs(french.x() - english[i].x()) < 0.5 && qAbs(french.y() - english[i].y()) < 0.5 &&
                   qAbs(french.width() - english[i].width()) < 0.5 &&
                   qAbs(french.height() - english[i].height()) < 0.5,
               qPrintable(QStringLiteral("%1 goes from %2,%3 %4x%5 to %6,%7 %8x%9")
                              .arg(kPlaced[i])
                              .arg(english[i].x())
                              .arg(english[i].y())
                              .arg(english[i].width())
                              .arg(english[i].height())
                              .arg(french.x())
                              .arg(french.y())
                              .arg(french.width())
                              .arg(french.height())));
    }
  }

  // The tabs' captions stay at the controls' text size, the system's on a phone and larger on
  // a large window, or near it where a phone is too narrow
  // for their words side by side: a word never breaks, and the three keep one size; only
  // the shortest window makes them smaller still. The banner's caption grows with the
  // system's text as far as the banner's height holds it.
  void captionsFollowTheSystemTextSize_data() {
    QTest::addColumn<QSize>("size");
    for (const QSize& size : kSizes) {
      if (size.height() >= 400) QTest::addRow("%dx%d", size.width(), size.height()) << size;
    }
  }
  void captionsFollowTheSystemTextSize() {
    QFETCH(QSize, size);
    App app(size);
    QVERIFY(app.window() != nullptr);
    const qreal system = ThemeSize(app, QStringLiteral("textSize"));
    const qreal controls = ThemeSize(app, QStringLiteral("controlTextSize"));
    QVERIFY(system >= 14 && controls >= system);
    const bool scaled = system > 14;
    for (const QString& french : {QString(), QStringLiteral("fr")}) {
      if (!french.isEmpty()) app.tap("flagButton");
      qreal tabSize = 0;
      for (const char* tab : {"npcTab", "magicalTab", "placeTab"}) {
        const QQuickItem* caption = TextUnder(app.item(tab));
        QVERIFY(caption != nullptr);
        const qreal shown = DrawnSize(caption);
        QVERIFY2(tabSize == 0 || shown == tabSize, tab);
        tabSize = shown;
        QVERIFY2(scaled ? shown >= 0.65 * controls : shown == controls,
                 qPrintable(QStringLiteral("%1 at %2 px").arg(tab).arg(shown)));
      }
      const QQuickItem* banner =
          TextUnder(app.item("BannerSlot"), french.isEmpty() ? "Sample" : "Bannière");
      QVERIFY(banner != nullptr);
      QVERIFY2(scaled ? DrawnSize(banner) > 12 : DrawnSize(banner) == 12,
               qPrintable(QString::number(DrawnSize(banner))));
    }
  }
};

// QTEST_MAIN would pin fonts to 96 dpi, which is the one thing this test varies.
int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  TextScaleTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "TextScaleTest.moc"
