#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "AppFixture.h"
#include "host/ItemSearch.h"
#include "startup/Launch.h"

namespace {

// The app's own command line, as a user gives it.
char kProgram[] = "muse-rpg";
char kLink[] = "https://example.org/muse/#v1/magical/fr/0-0";

}  // namespace

// `muse-rpg 'LINK'` starts on the link's card, in its language.
class LinkArgumentTest : public QObject {
  Q_OBJECT

 private slots:
  void theAppOpensTheLinkItIsGiven() {
    QQmlEngine engine;
    const std::unique_ptr<QQuickWindow> window = muse::app::Launch(engine);
    QVERIFY(window != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const auto find = [&](const char* name) {
      return muse::app::FindItemByName(window->contentItem(), QString::fromLatin1(name));
    };
    QVERIFY(find("MagicalPanel")->isVisible());
    QVERIFY(!find("NPCPanel")->isVisible());
    QCOMPARE(find("magical")->property("text").toString(), "L'Anneau du Destin");
    QVERIFY(find("french_flag")->isVisible());
    // The notice is made once the first frame is out, and then says nothing.
    QTRY_VERIFY(find("Notice") != nullptr);
    QVERIFY(!find("Notice")->isVisible());
  }
};

int main(int argc, char** argv) {
  int appArgc = 2;
  char* appArgv[] = {kProgram, kLink, nullptr};
  QGuiApplication app(appArgc, appArgv);
  muse::test::keptFile();
  LinkArgumentTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "LinkArgumentTest.moc"
