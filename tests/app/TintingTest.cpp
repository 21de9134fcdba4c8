#include <QQmlContext>
#include <QTest>

#include "AppFixture.h"
#include "image/RawPicture.h"
#include "image/Tinting.h"

// The multiplication behind every tinted image; premultiplied storage makes alpha easy to get
// wrong.
class TintingTest : public QObject {
  Q_OBJECT

 private slots:
  void multipliesEveryChannel_data() {
    QTest::addColumn<QColor>("pixel");
    QTest::addColumn<QColor>("tint");
    QTest::addColumn<QColor>("expected");
    QTest::addRow("white takes the tint")
        << QColor(255, 255, 255) << QColor(201, 80, 63) << QColor(201, 80, 63);
    QTest::addRow("white tint keeps the pixel")
        << QColor(90, 40, 200) << QColor(Qt::white) << QColor(90, 40, 200);
    QTest::addRow("grey halves the tint")
        << QColor(128, 128, 128) << QColor(200, 100, 50) << QColor(100, 50, 25);
    QTest::addRow("tint alpha 128")
        << QColor(255, 255, 255) << QColor(255, 255, 255, 128) << QColor(255, 255, 255, 128);
    QTest::addRow("both alphas multiply")
        << QColor(255, 0, 0, 128) << QColor(255, 255, 255, 128) << QColor(255, 0, 0, 64);
    QTest::addRow("half-transparent pixel keeps its colour")
        << QColor(255, 255, 255, 102) << QColor(63, 127, 209) << QColor(63, 127, 209, 102);
    // Coloured and translucent at once: every channel must be scaled by the tint's alpha,
    // which a white tint cannot show, as its colour factors equal its alpha.
    QTest::addRow("coloured translucent tint")
        << QColor(255, 255, 255) << QColor(200, 100, 150, 128) << QColor(200, 100, 150, 128);
    QTest::addRow("coloured translucent pixel and tint")
        << QColor(120, 240, 60, 204) << QColor(64, 128, 255, 153) << QColor(30, 120, 60, 122);
    QTest::addRow("transparent tint")
        << QColor(255, 255, 255) << QColor(255, 255, 255, 0) << QColor(0, 0, 0, 0);
  }

  void multipliesEveryChannel() {
    QFETCH(QColor, pixel);
    QFETCH(QColor, tint);
    QFETCH(QColor, expected);
    QImage image(2, 1, QImage::Format_ARGB32);
    image.fill(pixel);
    const QColor shown = QColor::fromRgba(
        muse::app::MultiplyByTint(image, tint).convertToFormat(QImage::Format_ARGB32).pixel(1, 0));
    // One step of rounding per channel is allowed: premultiplied storage loses that much.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    QVERIFY2(near(shown.alpha(), expected.alpha()), qPrintable(shown.name(QColor::HexArgb)));
    if (expected.alpha() == 0) return;
    QVERIFY2(near(shown.red(), expected.red()) && near(shown.green(), expected.green()) &&
                 near(shown.blue(), expected.blue()),
             qPrintable(shown.name(QColor::HexArgb)));
  }

  // The build multiplies every tinted picture by the colour the screen starts it in, so that the
  // first frame multiplies none: each must be there, under the name the app looks for, and be
  // what the app would have made.
  void startPicturesComeTintedFromTheBuild() {
    const muse::test::App app;
    QVERIFY(app.window() != nullptr);
    const QList<QQuickItem*> tinted = app.tagged("themed") + app.tagged("glow");
    QVERIFY(!tinted.isEmpty());
    for (const QQuickItem* item : tinted) {
      const QString path =
          QLatin1Char(':') + qmlContext(item)->resolvedUrl(item->property("source").toUrl()).path();
      const QColor tint = item->property("tint").value<QColor>();
      const QImage built = muse::app::ReadRawPicture(muse::app::PretintedPath(path, tint));
      QVERIFY2(!built.isNull(), qPrintable(muse::app::PretintedPath(path, tint)));
      QVERIFY2(built == muse::app::MultiplyByTint(muse::app::ReadRawPicture(path), tint),
               qPrintable(item->objectName()));
    }
  }
};

QTEST_MAIN(TintingTest)
#include "TintingTest.moc"
