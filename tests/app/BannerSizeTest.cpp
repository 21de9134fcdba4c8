/*
 * Checks the banner's size rule against a table in which each row gives a screen, the orientation
 * asked for and the size expected. The test function runs once per row.
 */
#include <QTest>

#include "ads/BannerSizeRule.h"

// QFETCH and addColumn need the enum to be known as a metatype.
Q_DECLARE_METATYPE(muse::Orientation)

// The anchored adaptive size of the stand-in advertising package.
class BannerSizeTest : public QObject {
  Q_OBJECT

 private slots:
  void followsTheWidthWithinItsBounds_data() {
    QTest::addColumn<QSizeF>("screen");
    QTest::addColumn<muse::Orientation>("orientation");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    const auto landscape = muse::Orientation::Landscape;
    const auto portrait = muse::Orientation::Portrait;
    QTest::addRow("phone landscape: 15 %% of 360") << QSizeF(800, 360) << landscape << 800 << 54;
    QTest::addRow("held upright, landscape asked") << QSizeF(360, 800) << landscape << 800 << 54;
    // The height follows the shorter side even upright: 15 % of 360 is 54, while 15 % of 800 would
    // reach the cap.
    QTest::addRow("portrait: 360 wide") << QSizeF(360, 800) << portrait << 360 << 54;
    QTest::addRow("tablet: 90 cap") << QSizeF(1280, 800) << landscape << 1280 << 90;
    QTest::addRow("portrait tablet: 90 cap") << QSizeF(800, 1280) << portrait << 800 << 90;
    // 15 % of 300 is 45, which the floor lifts to 50.
    QTest::addRow("short screen: 50 floor wins") << QSizeF(640, 300) << landscape << 640 << 50;
    QTest::addRow("narrow: 50 floor") << QSizeF(300, 320) << portrait << 300 << 50;
    QTest::addRow("fractional width rounds") << QSizeF(800.4, 600) << landscape << 800 << 90;
    // A default QSizeF is invalid, with both sides -1, yet the width must not turn negative.
    QTest::addRow("no screen yet") << QSizeF() << landscape << 0 << 50;
  }

  void followsTheWidthWithinItsBounds() {
    QFETCH(QSizeF, screen);
    QFETCH(muse::Orientation, orientation);
    QFETCH(int, width);
    QFETCH(int, height);
    const muse::BannerSize size = muse::app::AnchoredAdaptiveBannerSize(screen, orientation);
    QCOMPARE(size.width, width);
    QCOMPARE(size.height, height);
  }
};

QTEST_MAIN(BannerSizeTest)
#include "BannerSizeTest.moc"
