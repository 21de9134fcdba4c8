#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QQmlEngine>
#include <QTest>
#include <optional>

#include "AppFixture.h"

using muse::test::App;

namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kGroup = QStringLiteral("org.gnome.desktop.interface");
const QString kKey = QStringLiteral("enable-animations");

// The desktop portal's settings, as a desktop answers them, on a connection of its own.
class FakePortal : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

 public:
  explicit FakePortal(bool animations) : animations_(animations) {
    QVERIFY(bus_.isConnected());
    QVERIFY(bus_.registerObject(kPortalPath, this, QDBusConnection::ExportAllSlots));
    QVERIFY(bus_.registerService(kPortal));
  }
  ~FakePortal() override {
    bus_.unregisterService(kPortal);
    QDBusConnection::disconnectFromBus(bus_.name());
  }

  int reads() const { return reads_; }

  void change(bool animations) {
    animations_ = animations;
    QDBusMessage changed =
        QDBusMessage::createSignal(kPortalPath, QStringLiteral("org.freedesktop.portal.Settings"),
                                   QStringLiteral("SettingChanged"));
    changed << kGroup << kKey << QVariant::fromValue(QDBusVariant(animations));
    QVERIFY(bus_.send(changed));
  }

 public slots:
  // As the first portals answer: the value in a variant in a variant.
  QDBusVariant Read(const QString& group, const QString& key) {
    ++reads_;
    if (group != kGroup || key != kKey) return QDBusVariant(QString());
    return QDBusVariant(QVariant::fromValue(QDBusVariant(animations_)));
  }

 private:
  QDBusConnection bus_ =
      QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("portal"));
  bool animations_;
  int reads_ = 0;
};

bool Reduced(App& app) {
  const int type = qmlTypeId("Muse", 1, 0, "Motion");
  QObject* motion = app.engine().singletonInstance<QObject*>(type);
  return motion != nullptr && motion->property("reduced").toBool();
}

}  // namespace

// The screen moves as the system asks: where the desktop portal says animations are off, a new
// result lights the glow for a moment without moving, and the flag does not spin. It runs on a
// session bus of its own, where the portal is a fake or absent.
class MotionTest : public QObject {
  Q_OBJECT

 private slots:
  void followsThePortal_data() {
    QTest::addColumn<std::optional<bool>>("animations");
    QTest::addRow("animations off") << std::optional<bool>(false);
    QTest::addRow("animations on") << std::optional<bool>(true);
    QTest::addRow("no portal") << std::optional<bool>();
  }

  void followsThePortal() {
    QFETCH(std::optional<bool>, animations);
    std::optional<FakePortal> portal;
    if (animations) portal.emplace(*animations);
    App app;
    if (portal) {
      QTRY_COMPARE(portal->reads(), 1);
    } else {
      QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(kPortal));
    }
    const bool reduced = animations == false;
    QTRY_COMPARE(Reduced(app), reduced);

    QQuickItem* glow = app.item("resultGlow");
    QVERIFY(glow != nullptr);
    app.tap("generateButton");
    QVERIFY(glow->property("playing").toBool());
    // Moving, the glow starts from its rest, smaller; still, it is at its peak at once.
    QCOMPARE(glow->property("opacity").toReal() == glow->property("peakOpacity").toReal(), reduced);
    QCOMPARE(glow->property("scale").toReal() == 1, reduced);
    QTRY_VERIFY(!glow->property("playing").toBool());
    QCOMPARE(glow->property("opacity").toReal(), glow->property("restOpacity").toReal());

    app.tap("flagButton");
    QCOMPARE(app.item("Rotator")->property("rotating").toBool(), !reduced);
  }

  // A change of the setting while the app runs is followed.
  void followsAChange() {
    FakePortal portal(true);
    App app;
    QTRY_COMPARE(portal.reads(), 1);
    portal.change(false);
    QTRY_VERIFY(Reduced(app));
    portal.change(true);
    QTRY_VERIFY(!Reduced(app));
  }
};

QTEST_MAIN(MotionTest)
#include "MotionTest.moc"
