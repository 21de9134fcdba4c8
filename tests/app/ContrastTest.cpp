#include <QTest>

#include "AppFixture.h"

using muse::test::App;

namespace {

const QStringList kTabs{"npcTab", "magicalTab", "placeTab"};

// The glows held at their brightest, as they are a seventh of a second after each draw.
void GlowsAtTheirBrightest(const App& app) {
  for (QQuickItem* glow : app.tagged("glow")) {
    QTRY_VERIFY(!glow->property("playing").toBool());
    glow->setOpacity(glow->property("peakOpacity").toReal());
    glow->setScale(glow->property("peakScale").toReal());
  }
}

}  // namespace

// Every text on screen keeps a contrast of 4.5:1 with whatever lies behind it, the
// glows at their brightest, in every theme: read from grabbed frames, with the texts
// and without them.
class ContrastTest : public QObject {
  Q_OBJECT

 private slots:
  void textStandsOutOfTheGlow_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("theme");
    for (const QSize size : {QSize(800, 360), QSize(360, 640)}) {
      for (const char* theme : {"", "redTheme", "blueTheme", "greenTheme"}) {
        QTest::addRow("%dx%d %s", size.width(), size.height(), *theme ? theme : "start colours")
            << size << QString(theme);
      }
    }
  }

  void textStandsOutOfTheGlow() {
    QFETCH(QSize, size);
    QFETCH(QString, theme);
    App app(size);
    if (!theme.isEmpty()) app.tap(theme);
    for (const QString& tab : kTabs) {
      app.tap(tab);
      GlowsAtTheirBrightest(app);
      const QList<QQuickItem*> texts = muse::test::visibleTexts(app.window()->contentItem());
      const QImage shown = app.window()->grabWindow();
      for (QQuickItem* text : texts) text->setOpacity(0);
      const QImage behind = app.window()->grabWindow();
      for (QQuickItem* text : texts) text->setOpacity(1);
      QVERIFY(!shown.isNull() && shown.size() == behind.size());
      const qreal ratio = shown.width() / qreal(app.window()->width());

      for (const QQuickItem* text : texts) {
        const QString what = tab + ": " + text->property("text").toString();
        const QColor colour = text->property("color").value<QColor>();
        const QRect box = QRectF(muse::test::sceneBox(text).topLeft() * ratio,
                                 muse::test::sceneBox(text).size() * ratio)
                              .toAlignedRect()
                              .intersected(shown.rect());
        // Drawn in its own colour: some pixel of its glyphs shows it.
        int closest = 255 * 3;
        double worst = 21;
        for (int y = box.top(); y <= box.bottom(); ++y) {
          for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            closest = std::min(closest, std::abs(qRed(pixel) - colour.red()) +
                                            std::abs(qGreen(pixel) - colour.green()) +
                                            std::abs(qBlue(pixel) - colour.blue()));
            worst = std::min(worst, muse::test::contrast(colour.rgb(), behind.pixel(x, y)));
          }
        }
        if (box.isEmpty()) continue;
        QVERIFY2(closest < 40, qPrintable(what + " is not drawn in " + colour.name()));
        QVERIFY2(worst >= 4.5, qPrintable(what + QString(" at %1:1").arg(worst, 0, 'f', 2)));
      }
    }
  }
};

QTEST_MAIN(ContrastTest)
#include "ContrastTest.moc"
