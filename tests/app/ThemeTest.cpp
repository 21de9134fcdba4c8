#include <QAccessible>
#include <QQmlComponent>
#include <QTest>

#include "AppFixture.h"

using muse::test::App;

namespace {

// The screen's own colour lists, read from its Theme singleton.
QList<QColor> Palette(QQmlEngine& engine, const char* list) {
  QQmlComponent component(&engine);
  // A URL inside the module, so that its Theme singleton is in scope.
  component.setData(
      QByteArray("import QtQuick; QtObject { property var colors: Theme.") + list + " }",
      QUrl(QStringLiteral("qrc:/Muse/PaletteProbe.qml")));
  std::unique_ptr<QObject> object(component.create());
  QList<QColor> colors;
  if (object == nullptr) return colors;
  for (const QVariant& value : object->property("colors").toList())
    colors.append(value.value<QColor>());
  return colors;
}

// A grey picture multiplied by `tint` keeps the tint's proportions between channels.
bool HasHueOf(QRgb pixel, const QColor& tint) {
  const double brightest = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
  const double tintBrightest = std::max({tint.red(), tint.green(), tint.blue()});
  if (brightest < 20) return false;
  const auto near = [&](int shown, int wanted) {
    return std::abs(shown / brightest - wanted / tintBrightest) < 0.1;
  };
  return near(qRed(pixel), tint.red()) && near(qGreen(pixel), tint.green()) &&
         near(qBlue(pixel), tint.blue());
}

QString AccessibleName(QQuickItem* item) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
  return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

int DifferingPixels(const QImage& a, const QImage& b) {
  int differing = 0;
  for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
    for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
              std::abs(qBlue(p) - qBlue(q)) >
          120)
        ++differing;
    }
  }
  return differing;
}

const QStringList kSwatches{"redTheme", "blueTheme", "greenTheme"};

// The chosen swatch's mark in a `picture` of `swatch`: a white dot at its centre in a dark
// rim, 6 px in radius, on the swatch's colour.
bool HasDot(const QImage& picture, const QQuickItem* swatch) {
  const qreal ratio = picture.width() / swatch->width();
  const QPoint centre(picture.width() / 2, picture.height() / 2);
  const auto light = [](QRgb pixel) {
    return std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) > 220;
  };
  const auto dark = [](QRgb pixel) {
    return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 50;
  };
  if (!light(picture.pixel(centre))) return false;
  for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
    if (!dark(picture.pixel(centre + step * qRound(5 * ratio)))) return false;
  }
  return true;
}

}  // namespace

// The red, blue and green controls recolour the tagged images, and the frame shows it.
class ThemeTest : public QObject {
  Q_OBJECT

 private slots:
  void themeRecolours_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("theme");
    QTest::addRow("red") << "redTheme" << 0;
    QTest::addRow("blue") << "blueTheme" << 1;
    QTest::addRow("green") << "greenTheme" << 2;
  }

  // From every other theme first, so that a control bound to the wrong theme cannot pass.
  void themeRecolours() {
    QFETCH(QString, button);
    QFETCH(int, theme);
    App app;
    const QList<QColor> main = Palette(app.engine(), "mainColors");
    const QList<QColor> glow = Palette(app.engine(), "glowColors");
    QCOMPARE(main.size(), 3);
    QCOMPARE(glow.size(), 3);
    const QList<QQuickItem*> themed = app.tagged("themed");
    const QList<QQuickItem*> glows = app.tagged("glow");
    QVERIFY(themed.size() >= 2);
    QVERIFY(glows.size() >= 2);

    for (const char* other : {"redTheme", "blueTheme", "greenTheme"}) {
      app.tap(other);
      app.tap(button);
      for (const QQuickItem* image : themed) {
        QCOMPARE(image->property("tint").value<QColor>(), main[theme]);
      }
      for (const QQuickItem* image : glows) {
        QCOMPARE(image->property("tint").value<QColor>(), glow[theme]);
      }
    }

    // The window's left margin shows the background alone.
    const QImage frame = app.window()->grabWindow();
    const QRgb margin = frame.pixel(3, frame.height() / 2);
    QVERIFY2(HasHueOf(margin, main[theme]), qPrintable(QColor(margin).name()));
    // Every glow, as the glows share one texture per tint.
    for (QQuickItem* image : glows) {
      const QImage halo = muse::test::grab(image);
      QVERIFY(!halo.isNull());
      const QRgb centre = halo.pixel(halo.width() / 2, halo.height() / 2);
      QVERIFY2(HasHueOf(centre, glow[theme]), qPrintable(QColor(centre).name()));
    }
  }

  // Checked and marked with its dot: the swatch of the colours shown, and none until a theme
  // is applied; its name stays, as a reader says checked of its own. A mouse resting on
  // another swatch marks nothing.
  void chosenThemeIsMarked() {
    App app;
    QList<QImage> plain;
    for (const QString& swatch : kSwatches) {
      QVERIFY(!app.item(swatch)->property("checked").toBool());
      plain.append(muse::test::grab(app.item(swatch)));
      QVERIFY(!HasDot(plain.last(), app.item(swatch)));
    }
    for (const char* chosen : {"blueTheme", "redTheme", "redTheme", "greenTheme"}) {
      app.tap(chosen);
      const QString hovered = kSwatches[(kSwatches.indexOf(chosen) + 1) % kSwatches.size()];
      QQuickItem* under = app.item(hovered);
      QTest::mouseMove(app.window(),
                       under->mapToScene(QPointF(under->width(), under->height()) / 2).toPoint());
      // Where the platform shows hover effects.
      if (under->acceptHoverEvents()) QTRY_VERIFY(under->property("hovered").toBool());
      for (int i = 0; i < kSwatches.size(); ++i) {
        QQuickItem* swatch = app.item(kSwatches[i]);
        const bool isChosen = kSwatches[i] == chosen;
        QCOMPARE(swatch->property("checked").toBool(), isChosen);
        QCOMPARE(AccessibleName(swatch), swatch->property("text").toString());
        const QImage shown = muse::test::grab(swatch);
        QVERIFY2(HasDot(shown, swatch) == isChosen, qPrintable(kSwatches[i]));
        if (!isChosen && kSwatches[i] != hovered)
          QVERIFY2(DifferingPixels(shown, plain[i]) == 0, qPrintable(kSwatches[i]));
      }
    }
  }
};

QTEST_MAIN(ThemeTest)
#include "ThemeTest.moc"
