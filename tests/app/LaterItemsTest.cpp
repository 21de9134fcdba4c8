#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "host/ItemSearch.h"
#include "host/QmlScene.h"
#include "image/PictureProvider.h"
#include "screen/AnimationController.h"
#include "screen/DebugLog.h"
#include "screen/ScreenObject.h"
#include "startup/Launch.h"

namespace {

struct RecordedLog : muse::DebugLog {
  void Line(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

// A root whose held-back items are one object that plays animations; the Loader also names
// one that it never makes.
constexpr char kHeldBack[] = R"(
import QtQuick
Item {
    id: root
    property string fired
    Item { objectName: "shown" }
    Loader {
        readonly property var holds: ["Notice", "missing"]
        objectName: "LaterItems"
        active: false
        sourceComponent: Item {
            objectName: "Notice"
            function fire(trigger: string) { root.fired = trigger; }
        }
    }
}
)";

}  // namespace

// What the first frame does not show is made after it, or as soon as the core needs it.
class LaterItemsTest : public QObject {
  Q_OBJECT

 private slots:
  void areMadeOnceTheFirstFrameIsOut() {
    muse::test::keptFile();
    QQmlEngine engine;
    muse::app::InstallPictureProvider(engine);
    const std::unique_ptr<QQuickWindow> window =
        muse::app::CreateScreen(engine, {{QStringLiteral("visible"), false}});
    QVERIFY(window != nullptr);
    const auto find = [&](const char* name) {
      return muse::app::FindItemByName(window->contentItem(), QString::fromLatin1(name));
    };
    for (const char* name : {"Notice", "announcer", "focusMark"}) QVERIFY2(!find(name), name);
    window->show();
    for (const char* name : {"Notice", "announcer", "focusMark"}) QTRY_VERIFY2(find(name), name);
    QVERIFY(!find("Notice")->isVisible());
  }

  void aHeldBackNameIsMadeAtItsFirstUseAndAMissingOneReportedOnce() {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(kHeldBack, QUrl());
    const std::unique_ptr<QObject> created(component.create());
    auto* root = qobject_cast<QQuickItem*>(created.get());
    QVERIFY2(root != nullptr, qPrintable(component.errorString()));
    RecordedLog log;
    muse::app::QmlScene scene(root, &log);
    const QQuickItem* later = scene.FindItem("LaterItems");

    // Looked up together, as the core does as it starts.
    muse::ScreenObject* notice = scene.FindByName("Notice");
    muse::ScreenObject* missing = scene.FindByName("missing");
    QVERIFY(notice != nullptr && notice->Animator() != nullptr);
    QVERIFY(missing != nullptr && missing->Animator() != nullptr);
    QVERIFY(!later->property("active").toBool());
    notice->Animator()->Fire("kept");
    QCOMPARE(root->property("fired").toString(), "kept");

    missing->Animator()->Fire("kept");
    missing->SetVisible(true);
    QCOMPARE(log.lines, std::vector<std::string>{
                            "no screen object named \"missing\" among those made after the first "
                            "frame"});
    // Names the Loader does not hold are found, or missing, as always.
    QVERIFY(scene.FindByName("shown") != nullptr);
    QVERIFY(scene.FindByName("other") == nullptr);
  }
};

QTEST_MAIN(LaterItemsTest)
#include "LaterItemsTest.moc"
