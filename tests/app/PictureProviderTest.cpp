#include <QDir>
#include <QTest>

#include "image/PictureProvider.h"
#include "image/RawPicture.h"

// Icons and flags come from pictures made at build time, some already scaled to the sizes the
// screen asks for; a scaled copy that differed from the provider's own scaling would change the
// look at one density only.
class PictureProviderTest : public QObject {
  Q_OBJECT

 private slots:
  void servesEveryScaledCopyAsItWouldScaleThePicture() {
    const QDir images(QStringLiteral(":/Muse/images"));
    const QStringList copies = images.entryList({QStringLiteral("*@*x*.argb")});
    QVERIFY(!copies.isEmpty());
    muse::app::PictureProvider provider;
    for (const QString& copy : copies) {
      const QString id = copy.section(QLatin1Char('@'), 0, 0);
      const QImage built = muse::app::ReadRawPicture(images.filePath(copy));
      const QImage picture = muse::app::ReadRawPicture(images.filePath(id + ".argb"));
      QVERIFY2(!built.isNull() && !picture.isNull(), qPrintable(copy));
      QVERIFY2(built == muse::app::ScaledPicture(picture, built.size()), qPrintable(copy));
      QSize served;
      QVERIFY2(provider.requestImage(id, &served, built.size()) == built, qPrintable(copy));
      QCOMPARE(served, built.size());
    }
  }

  void scalesThePictureToSizesNotMadeAhead() {
    muse::app::PictureProvider provider;
    const QImage picture = muse::app::ReadRawPicture(QStringLiteral(":/Muse/images/dice.argb"));
    QSize served;
    const QImage odd = provider.requestImage(QStringLiteral("dice"), &served, QSize(37, 37));
    QCOMPARE(served, QSize(37, 37));
    QVERIFY(odd == muse::app::ScaledPicture(picture, QSize(37, 37)));
    QCOMPARE(provider.requestImage(QStringLiteral("dice"), &served, QSize()).size(),
             picture.size());
  }
};

QTEST_MAIN(PictureProviderTest)
#include "PictureProviderTest.moc"
