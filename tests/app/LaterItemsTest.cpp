#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "host/ItemSearch.h"
#include "host/QmlScene.h"
#include "image/PictureProvider.h"
#include "screen/AnimationController.h"
#include "screen/DebugLog.h"
#include "screen/ScreenObject.h"
#include "screen/TextLabel.h"
#include "startup/Launch.h"

namespace {

struct RecordedLog : muse::DebugLog {
  void Line(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

// A root whose held-back items are one object that plays animations, with a name its Loader
// never makes, and a panel with a label and an item that shows no text.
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
    Loader {
        readonly property var holds: ["panel", "label", "plain"]
        objectName: "panels"
        active: false
        sourceComponent: Item {
            objectName: "panel"
            visible: true
            Item { objectName: "label"; property string text }
            Item { objectName: "plain" }
        }
    }
}
)";

// The root above, made from its text, and the core's scene over it.
class HeldBackScene {
 public:
  HeldBackScene() : component_(&engine_) {
    component_.setData(kHeldBack, QUrl());
    created_.reset(component_.create());
    if (!created_) qWarning("%s", qPrintable(component_.errorString()));
    scene.emplace(root(), &log);
  }
  QQuickItem* root() const { return qobject_cast<QQuickItem*>(created_.get()); }

  RecordedLog log;
  std::optional<muse::app::QmlScene> scene;

 private:
  QQmlEngine engine_;
  QQmlComponent component_;
  std::unique_ptr<QObject> created_;
};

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
    HeldBackScene held;
    QQuickItem* root = held.root();
    QVERIFY(root != nullptr);
    muse::app::QmlScene& scene = *held.scene;
    const std::vector<std::string>& lines = held.log.lines;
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
    QCOMPARE(lines, std::vector<std::string>{
                        "no screen object named \"missing\" among those made after the first "
                        "frame"});
    QVERIFY(!scene.FindItem("panels")->property("active").toBool());
    // Names the Loaders do not hold are found, or missing, as always.
    QVERIFY(scene.FindByName("shown") != nullptr);
    QVERIFY(scene.FindByName("other") == nullptr);
  }

  // The core hides the panel and writes its label as it starts: the stand-ins keep both for the
  // items, and showing the panel makes them at once.
  void whatTheCoreSetsIsHandedOnOnceMade() {
    HeldBackScene held;
    QQuickItem* root = held.root();
    QVERIFY(root != nullptr);
    muse::app::QmlScene& scene = *held.scene;
    const std::vector<std::string>& lines = held.log.lines;

    muse::ScreenObject* panel = scene.FindByName("panel");
    muse::ScreenObject* label = scene.FindByName("label");
    muse::ScreenObject* plain = scene.FindByName("plain");
    QVERIFY(panel != nullptr && label != nullptr && plain != nullptr);
    panel->SetVisible(false);
    label->Label()->SetText("The Ring of Fate");
    plain->Label()->SetText("lost");
    QVERIFY(!scene.FindItem("panels")->property("active").toBool());
    QVERIFY(lines.empty());

    scene.MakeLaterItems();
    QVERIFY(!scene.FindItem("panel")->isVisible());
    QCOMPARE(scene.FindItem("label")->property("text").toString(), "The Ring of Fate");
    QCOMPARE(lines, std::vector<std::string>{"the screen object named \"plain\" shows no text"});

    // From then on the stand-ins pass each change on.
    label->Label()->SetText("Hidden Vale");
    QCOMPARE(scene.FindItem("label")->property("text").toString(), "Hidden Vale");
  }

  void showingAHeldBackItemMakesItAtOnce() {
    HeldBackScene held;
    QQuickItem* root = held.root();
    QVERIFY(root != nullptr);
    muse::app::QmlScene& scene = *held.scene;

    muse::ScreenObject* label = scene.FindByName("label");
    label->Label()->SetText("Hidden Vale");
    scene.FindByName("panel")->SetVisible(true);
    QVERIFY(scene.FindItem("panel")->isVisible());
    QCOMPARE(scene.FindItem("label")->property("text").toString(), "Hidden Vale");
    // Only that Loader's items are made.
    QVERIFY(!scene.FindItem("LaterItems")->property("active").toBool());
  }
};

QTEST_MAIN(LaterItemsTest)
#include "LaterItemsTest.moc"
