/*
 * Checks how the app's window is placed on small and large screens, by resizing the offscreen
 * platform's one screen while the app runs. SetScreen makes the change and waits until Qt reports
 * it; Launched then starts the app and hands back a window already exposed. The size rule is also
 * tested alone, with no window. Sizes given to SetScreen are in pixels, while those expected of
 * windows are device-independent, half as large.
 */
#include <QtGui/qpa/qplatformnativeinterface.h>
#include <QtQml/qqmlextensionplugin.h>

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <memory>

#include "startup/Launch.h"
#include "startup/WindowPlacement.h"

// Links the statically built QML module into the test and registers it, so that the engine can
// find its types.
Q_IMPORT_QML_PLUGIN(MusePlugin)

namespace {

// The offscreen platform starts on a portrait phone, 720 × 1440 pixels at a scale of 2
// (screens/phone.json); this changes its one screen while the app runs.
void SetScreen(int width, int height) {
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  using Setter = void (*)(const QJsonObject&, QPlatformNativeInterface*);
  // The setter is reached by name and cast by hand, so its signature must match the platform
  // plugin's; another platform gives null here.
  auto set = reinterpret_cast<Setter>(native->nativeResourceForIntegration("setConfiguration"));
  QVERIFY(set != nullptr);
  set(QJsonObject{{"screens", QJsonArray{QJsonObject{{"name", "phone"},
                                                     {"width", width},
                                                     {"height", height},
                                                     {"logicalDpi", 192}}}}},
      native);
  // A logical 192 dpi is twice the base of 96, so 3840 × 2160 pixels become 1920 × 1080.
  QTRY_COMPARE(QGuiApplication::primaryScreen()->size(), QSize(width / 2, height / 2));
}

std::unique_ptr<QQuickWindow> Launched(QQmlEngine& engine) {
  std::unique_ptr<QQuickWindow> window = muse::app::Launch(engine);
  // A window that is never exposed is destroyed here, so callers need only one null check for both
  // failures.
  if (window != nullptr && !QTest::qWaitForWindowExposed(window.get())) return nullptr;
  return window;
}

}  // namespace

// Full screen on a phone, in whichever way it is held, and a window elsewhere, in
// device-independent pixels at the system's scale.
class WindowPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each data row too, so no test inherits the screen another one left.
  void init() { SetScreen(720, 1440); }

  void tellsPhonesFromLargerScreens_data() {
    QTest::addColumn<QSize>("available");
    QTest::addColumn<bool>("small");
    QTest::addRow("phone, portrait") << QSize(360, 720) << true;
    QTest::addRow("phone, landscape") << QSize(720, 360) << true;
    // The 800 × 360 window would fit here, so fitting alone does not make a screen large: a height
    // of 412 still counts as small, while 600 below does not.
    QTest::addRow("large phone, landscape") << QSize(915, 412) << true;
    QTest::addRow("small tablet, portrait: too narrow for the window") << QSize(600, 960) << true;
    QTest::addRow("small tablet, landscape") << QSize(960, 600) << false;
    QTest::addRow("laptop") << QSize(1366, 768) << false;
    QTest::addRow("desktop") << QSize(1920, 1080) << false;
    QTest::addRow("phone-sized pixels at a scale of 1, as large as a laptop")
        << QSize(1080, 2160) << false;
  }
  void tellsPhonesFromLargerScreens() {
    QFETCH(QSize, available);
    QFETCH(bool, small);
    QCOMPARE(muse::app::IsSmallScreen(available, QSize(800, 360)), small);
  }

  void startsFittedToItsScreenAtItsScale_data() {
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QWindow::Visibility>("visibility");
    QTest::addColumn<QSize>("size");
    QTest::addRow("phone, portrait") << QSize(720, 1440) << QWindow::FullScreen << QSize(360, 720);
    QTest::addRow("phone, landscape") << QSize(1440, 720) << QWindow::FullScreen << QSize(720, 360);
    QTest::addRow("monitor") << QSize(3840, 2160) << QWindow::Windowed << QSize(800, 360);
  }
  void startsFittedToItsScreenAtItsScale() {
    QFETCH(QSize, pixels);
    QFETCH(QWindow::Visibility, visibility);
    QFETCH(QSize, size);
    SetScreen(pixels.width(), pixels.height());
    // Declared before the window, so that the engine outlives it.
    QQmlEngine engine;
    const std::unique_ptr<QQuickWindow> window = Launched(engine);
    QVERIFY(window != nullptr);
    QCOMPARE(window->visibility(), visibility);
    QCOMPARE(window->size(), size);
    QCOMPARE(window->devicePixelRatio(), 2.0);
  }

  // A phone docked to a monitor, then taken away again.
  void followsItsScreenBetweenPhoneAndMonitor() {
    QQmlEngine engine;
    const std::unique_ptr<QQuickWindow> window = Launched(engine);
    QVERIFY(window != nullptr);
    SetScreen(3840, 2160);
    QTRY_COMPARE(window->visibility(), QWindow::Windowed);
    QTRY_COMPARE(window->size(), QSize(800, 360));
    // Landscape, unlike the portrait start, so returning to the first size would not pass.
    SetScreen(1440, 720);
    QTRY_COMPARE(window->visibility(), QWindow::FullScreen);
    QTRY_COMPARE(window->size(), QSize(720, 360));
  }
};

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
