// The floors of the tap benchmark: taps a floor's window, whose one text FLOOR_TEXT
// changes at each tap, TAPS times after a few, and prints its figures as muse_tap_bench
// prints a kind's, under the kind "text":
//   muse_tap_floor [TAPS]
// FLOOR_QML names the window; FLOOR_PICTURES gives it the app's picture provider.
#include <QDebug>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "host/ItemSearch.h"
#include "probe/FrameProbe.h"
#include "probe/Tapper.h"

#ifdef FLOOR_PICTURES
#include "image/PictureProvider.h"
#endif

namespace {

// Over the whole window, so that any tap lands; what it changes is the least a tap shows.
constexpr char kTapArea[] = R"(import QtQuick
MouseArea {
    property Item shows
    property int taps: 0
    objectName: "floorTap"
    anchors.fill: parent
    onClicked: shows.text = "Tap " + ++taps
})";

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  const int taps = argc > 1 ? std::atoi(argv[1]) : 1000;
  // Made before the engine so that it outlives the window whose render thread calls it.
  std::optional<muse::bench::Tapper> tapper;
  QQmlEngine engine;
#ifdef FLOOR_PICTURES
  muse::app::InstallPictureProvider(engine);
#endif
  QQmlComponent component(&engine, QUrl(QStringLiteral(FLOOR_QML)),
                          QQmlComponent::PreferSynchronous);
  const std::unique_ptr<QObject> root(component.create());
  auto* window = qobject_cast<QQuickWindow*>(root.get());
  QQuickItem* text =
      window != nullptr ? muse::app::FindItemByName(window->contentItem(), FLOOR_TEXT) : nullptr;
  if (text == nullptr) {
    qCritical() << "no window with a text named" << FLOOR_TEXT << component.errors();
    return EXIT_FAILURE;
  }
  QQmlComponent tapArea(&engine);
  tapArea.setData(kTapArea, QUrl(QStringLiteral("qrc:/TapArea.qml")));
  QObject* area = tapArea.createWithInitialProperties(
      {{QStringLiteral("parent"), QVariant::fromValue(window->contentItem())},
       {QStringLiteral("shows"), QVariant::fromValue(text)}});
  if (area == nullptr) {
    qCritical() << tapArea.errors();
    return EXIT_FAILURE;
  }
  area->setParent(window->contentItem());
  muse::bench::OnFrameShowing(
      window, [] { return true; }, [] { QCoreApplication::exit(EXIT_SUCCESS); });
  if (QGuiApplication::exec() != EXIT_SUCCESS) return EXIT_FAILURE;

  tapper.emplace(window);
  const std::vector<muse::bench::TapKind> kinds{{"text", nullptr, {"floorTap"}, FLOOR_TEXT}};
  if (!TapEveryKind(*tapper, kinds, 20, false)) return EXIT_FAILURE;
  std::printf("{\"kinds\": {");
  if (!TapEveryKind(*tapper, kinds, taps, true, true)) return EXIT_FAILURE;
  std::printf("}}\n");
  return EXIT_SUCCESS;
}
