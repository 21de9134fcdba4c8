// The floor of the tap benchmark: taps the window of floor/TapFloor.qml, whose one text
// changes at each tap, TAPS times after a few, and prints its figures as muse_tap_bench
// prints a kind's, under the kind "text":
//   muse_tap_floor [TAPS]
#include <QDebug>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "probe/FrameProbe.h"
#include "probe/Tapper.h"

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  const int taps = argc > 1 ? std::atoi(argv[1]) : 1000;
  // Made before the engine so that it outlives the window whose render thread calls it.
  std::optional<muse::bench::Tapper> tapper;
  QQmlEngine engine;
  QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/MuseTapFloor/TapFloor.qml")),
                          QQmlComponent::PreferSynchronous);
  const std::unique_ptr<QObject> root(component.create());
  auto* window = qobject_cast<QQuickWindow*>(root.get());
  if (window == nullptr) {
    qCritical() << component.errors();
    return EXIT_FAILURE;
  }
  muse::bench::OnFrameShowing(
      window, [] { return true; }, [] { QCoreApplication::exit(EXIT_SUCCESS); });
  if (QGuiApplication::exec() != EXIT_SUCCESS) return EXIT_FAILURE;

  tapper.emplace(window);
  const std::vector<muse::bench::TapKind> kinds{{"text", nullptr, {"floorTap"}, "floorText"}};
  if (!TapEveryKind(*tapper, kinds, 20, false)) return EXIT_FAILURE;
  std::printf("{\"kinds\": {");
  if (!TapEveryKind(*tapper, kinds, taps, true, true)) return EXIT_FAILURE;
  std::printf("}}\n");
  return EXIT_SUCCESS;
}
