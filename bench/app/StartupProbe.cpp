// The app's start, as main.cpp runs it, reporting the first frame that shows the
// generated character.
#include <QtQml/qqmlextensionplugin.h>

#include <QGuiApplication>
#include <QQuickItem>

#include "host/ItemSearch.h"
#include "probe/FrameProbe.h"
#include "startup/Launch.h"

Q_IMPORT_QML_PLUGIN(MusePlugin)

int main(int argc, char* argv[]) {
  const auto app = muse::app::OpenApplication(argc, argv);
  QQmlEngine engine;
  const auto screen = muse::app::Launch(engine);
  return muse::bench::ReportFirstFrame(screen.get(), [](QQuickWindow* window) {
    const QQuickItem* panel = muse::app::FindItemByName(window->contentItem(), "NPCPanel");
    const QQuickItem* name = muse::app::FindItemByName(window->contentItem(), "NPCname");
    return panel != nullptr && panel->isVisible() && name != nullptr &&
           !name->property("text").toString().isEmpty();
  });
}
