#include <QQmlContext>
#include <QTemporaryDir>
#include <QTest>

#include "AppFixture.h"
#include "image/RawPicture.h"
#include "image/TintedImage.h"
#include "image/Tinting.h"

namespace {

// Every alpha across, unless `opaque`, and a colour ramp down, each channel on its own slope,
// so that a channel multiplied by the wrong factor or an alpha counted twice shows somewhere.
QImage Ramps(QSize size, bool opaque) {
  QImage ramps(size, QImage::Format_ARGB32);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      ramps.setPixelColor(
          x, y,
          QColor(255 * y / (size.height() - 1), 255 - 255 * x / (size.width() - 1),
                 (85 * x + 40 * y) % 256, opaque ? 255 : 255 * x / (size.width() - 1)));
    }
  }
  return ramps.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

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

  // What the window's renderer draws, multiplied on the GPU by a material or on the CPU for the
  // software renderer, is what MultiplyByTint makes, within a step of rounding: whole, as a
  // nine-patch at its own size, opaque, which a GPU draws with no blending while the tint is
  // opaque, and after each new tint, which a theme tap gives.
  void rendererDrawsTheMultiplication_data() {
    QTest::addColumn<int>("border");
    QTest::addColumn<bool>("opaque");
    QTest::addRow("whole") << 0 << false;
    QTest::addRow("nine-patch") << 9 << false;
    QTest::addRow("opaque") << 0 << true;
  }

  void rendererDrawsTheMultiplication() {
    QFETCH(int, border);
    QFETCH(bool, opaque);
    const QTemporaryDir folder;
    const QString path = folder.filePath("ramps.argb");
    const QImage picture = Ramps(QSize(48, 30), opaque);
    QVERIFY(muse::app::WriteRawPicture(picture, path));
    QQuickWindow window;
    window.resize(80, 60);
    window.setColor(Qt::black);
    muse::app::TintedImage image(window.contentItem());
    image.setSize(picture.size());
    image.setSource(QUrl::fromLocalFile(path));
    image.setBorder(border);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    muse::test::checkRenderer(&window);
    for (const QColor& tint : {QColor(Qt::white), QColor("#8c6fcf"), QColor(64, 128, 255, 153),
                               QColor(201, 80, 63), QColor(255, 255, 255, 0)}) {
      image.setTint(tint);
      const QImage shown = muse::test::grab(&image);
      QCOMPARE(shown.size(), picture.size());
      const muse::test::PixelDifference difference =
          muse::test::largestDifference(shown, muse::app::MultiplyByTint(picture, tint));
      QVERIFY2(difference.most <= 1, qPrintable(QStringLiteral("%1 differs by %2 at %3,%4")
                                                    .arg(tint.name(QColor::HexArgb))
                                                    .arg(difference.most)
                                                    .arg(difference.at.x())
                                                    .arg(difference.at.y())));
    }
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
