#include <QGuiApplication>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

#include "AppFixture.h"

using muse::test::App;
using muse::test::sceneBox;

// A press is a click only while it stays about where it came down: a finger or a mouse
// that goes further than the platform's drag distance drags, on every kind of control.
class PressTest : public QObject {
  Q_OBJECT

 private slots:
  void aPressThatTravelsIsNoClick_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("dragged");
    for (const char* control : {"goalRow", "magicalTab", "generateButton"}) {
      QTest::addRow("%s, moved the drag distance", control) << QString(control) << false;
      QTest::addRow("%s, dragged along it", control) << QString(control) << true;
    }
  }

  void aPressThatTravelsIsNoClick() {
    QFETCH(QString, control);
    QFETCH(bool, dragged);
    App app;
    QQuickItem* item = app.item(control);
    QVERIFY(item != nullptr);
    QSignalSpy clicks(item, SIGNAL(clicked()));
    const int distance = QGuiApplication::styleHints()->startDragDistance();
    // Along the control's longer side, from a quarter of the way and staying over it.
    const QRectF box = sceneBox(item);
    const bool across = box.width() >= box.height();
    const QPoint from = (across ? QPointF(box.left() + box.width() / 4, box.center().y())
                                : QPointF(box.center().x(), box.top() + box.height() / 4))
                            .toPoint();
    const int length = dragged ? int(across ? box.width() : box.height()) / 2 : distance;
    QVERIFY(!dragged || length > distance);
    const auto at = [&](int moved) {
      return from + (across ? QPoint(moved, 0) : QPoint(0, moved));
    };
    QTest::mousePress(app.window(), Qt::LeftButton, {}, from);
    QVERIFY(item->property("pressed").toBool());
    for (int step = 1; step <= 10; ++step) QTest::mouseMove(app.window(), at(length * step / 10));
    QCOMPARE(item->property("pressed").toBool(), !dragged);
    QTest::mouseRelease(app.window(), Qt::LeftButton, {}, at(length));
    QCOMPARE(clicks.count(), dragged ? 0 : 1);
  }
};

QTEST_MAIN(PressTest)
#include "PressTest.moc"
