// Renders the screen of the app to PNG files, for machines with no display and
// for the README: one picture, or one per window size and tab. The controls are
// pressed with mouse events at their centre, as a tap would, so each picture is
// what a user would see.
#include <QtQml/qqmlextensionplugin.h>

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <cstdio>
#include <memory>
#include <optional>

#include "host/Bridge.h"
#include "host/ItemSearch.h"
#include "image/PictureProvider.h"
#include "screenshot/WidestDraws.h"
#include "startup/Launch.h"

Q_IMPORT_QML_PLUGIN(MusePlugin)

namespace {

// Longer than any glow or rotation animation; they are waited for, not slept through.
constexpr int kSettleLimitMilliseconds = 5000;
// The tab bar's highlight takes a quarter of a second to reach a new tab.
constexpr int kSettleLeastMilliseconds = 400;

const QStringList kResultLabels{"NPCname",       "alignment", "goal", "how",
                                "particularity", "magical",   "place"};

QQuickItem* Find(QQuickWindow* window, const QString& objectName) {
  return muse::app::FindItemByName(window->contentItem(), objectName);
}

// A press and a release at the control's centre, as a finger would give.
bool Press(QQuickWindow* window, const QString& objectName) {
  const QQuickItem* control = Find(window, objectName);
  if (control == nullptr) return false;
  const QPointF centre = control->mapToScene(QPointF(control->width() / 2, control->height() / 2));
  const QPointF global = window->mapToGlobal(centre);
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, centre, global, Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
    QCoreApplication::sendEvent(window, &event);
  }
  return true;
}

bool Animating(QQuickWindow* window) {
  const QQuickItem* rotator = Find(window, QStringLiteral("Rotator"));
  if (rotator != nullptr && rotator->property("rotating").toBool()) return true;
  for (const QQuickItem* glow : muse::app::FindItemsByTag(window->contentItem(), "glow")) {
    if (glow->property("playing").toBool()) return true;
  }
  return false;
}

// Runs the event loop until the animations have come to rest.
void Settle(QQuickWindow* window) {
  QElapsedTimer clock;
  clock.start();
  while ((Animating(window) || clock.elapsed() < kSettleLeastMilliseconds) &&
         clock.elapsed() < kSettleLimitMilliseconds) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
}

std::optional<QSize> ParseSize(const QString& text) {
  const QStringList parts = text.split(QLatin1Char('x'));
  bool wideOk = false;
  bool highOk = false;
  const QSize size(parts.value(0).toInt(&wideOk), parts.value(1).toInt(&highOk));
  if (parts.size() != 2 || !wideOk || !highOk || size.isEmpty()) return std::nullopt;
  return size;
}

// What the screen shows after the start, the flag and the theme, before any tab.
struct Scene {
  std::unique_ptr<QQmlEngine> engine;
  std::unique_ptr<QQuickWindow> screen;
  QQuickWindow* window = nullptr;
};

Scene Open(QSize size, bool french, const QString& theme) {
  Scene scene;
  scene.engine = std::make_unique<QQmlEngine>();
  muse::app::InstallPictureProvider(*scene.engine);
  scene.screen = muse::app::CreateScreen(
      *scene.engine,
      {{QStringLiteral("width"), size.width()}, {QStringLiteral("height"), size.height()}});
  scene.window = scene.screen.get();
  if (scene.window == nullptr) {
    std::fprintf(stderr, "The Muse screen could not be loaded.\n");
    return scene;
  }
  // Laid out first, as a finger finds the screen: before, every control of a row lies at its
  // start.
  Settle(scene.window);
  if (french && !Press(scene.window, QStringLiteral("flagButton"))) scene.window = nullptr;
  if (scene.window != nullptr && !theme.isEmpty() &&
      !Press(scene.window, theme + QStringLiteral("Theme"))) {
    std::fprintf(stderr, "Unknown theme: %s\n", qPrintable(theme));
    scene.window = nullptr;
  }
  if (scene.window != nullptr) Settle(scene.window);
  return scene;
}

// The labels must show what the chosen draws lead to; if the core draws in another
// order, the pictures would not show the widest texts, and say so.
bool ShowsDraws(QQuickWindow* window, const QStringList& expected) {
  for (int i = 0; i < kResultLabels.size(); ++i) {
    const QQuickItem* label = Find(window, kResultLabels[i]);
    const QString shown = label != nullptr ? label->property("text").toString() : QString();
    if (shown != expected[i]) {
      std::fprintf(stderr, "%s shows \"%s\" where the chosen draws give \"%s\"\n",
                   qPrintable(kResultLabels[i]), qPrintable(shown), qPrintable(expected[i]));
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Renders the Muse screen to a PNG file, or with several sizes or tabs to a folder "
      "of them named SIZE-TAB.png."));
  parser.addHelpOption();
  parser.addPositionalArgument(QStringLiteral("output"),
                               QStringLiteral("PNG file, or folder, to write"));
  const QCommandLineOption french(QStringLiteral("french"), QStringLiteral("Switch to French."));
  const QCommandLineOption theme(QStringLiteral("theme"),
                                 QStringLiteral("Apply a theme: red, blue or green."),
                                 QStringLiteral("name"));
  const QCommandLineOption sizes(
      QStringLiteral("size"),
      QStringLiteral("Window sizes in dp, comma-separated, such as 800x360,360x640."),
      QStringLiteral("WxH"), QStringLiteral("800x360"));
  const QCommandLineOption tabs(
      QStringLiteral("tab"), QStringLiteral("Tabs to open, comma-separated: npc, magical, place."),
      QStringLiteral("names"));
  const QCommandLineOption widest(
      QStringLiteral("widest"),
      QStringLiteral("Show the widest entry of every table: rows (the longest texts) or "
                     "words (the longest words) instead of random draws."),
      QStringLiteral("what"));
  const QCommandLineOption press(
      QStringLiteral("press"),
      QStringLiteral("Then press the control named NAME on each tab, such as goalRow; may be "
                     "repeated."),
      QStringLiteral("NAME"));
  parser.addOptions({french, theme, tabs, sizes, widest, press});
  parser.process(app);
  if (parser.positionalArguments().size() != 1) parser.showHelp(EXIT_FAILURE);
  const QString output = parser.positionalArguments().constFirst();

  std::vector<QSize> windowSizes;
  for (const QString& text : parser.value(sizes).split(QLatin1Char(','))) {
    const std::optional<QSize> size = ParseSize(text);
    if (!size) {
      std::fprintf(stderr, "Not a window size: %s\n", qPrintable(text));
      return EXIT_FAILURE;
    }
    windowSizes.push_back(*size);
  }
  const QStringList tabNames =
      parser.isSet(tabs) ? parser.value(tabs).split(QLatin1Char(',')) : QStringList{QString()};
  const bool folder = windowSizes.size() > 1 || tabNames.size() > 1;
  if (folder && !QDir().mkpath(output)) {
    std::fprintf(stderr, "Could not make the folder %s\n", qPrintable(output));
    return EXIT_FAILURE;
  }

  std::optional<muse::app::WidestDraws> chosen;
  if (parser.isSet(widest)) {
    const QString what = parser.value(widest);
    if (what != QLatin1String("rows") && what != QLatin1String("words")) {
      std::fprintf(stderr, "--widest takes rows or words, not %s\n", qPrintable(what));
      return EXIT_FAILURE;
    }
    QFont name(QStringLiteral("serif"));
    name.setBold(true);
    chosen.emplace(
        parser.isSet(french),
        what == QLatin1String("rows") ? muse::app::Widest::Rows : muse::app::Widest::Words,
        QGuiApplication::font(), name);
  }

  for (const QSize size : windowSizes) {
    // Each window starts its own run, so its draws start over.
    std::optional<muse::app::WidestDraws> draws = chosen;
    muse::app::Bridge::drawFrom(draws ? &*draws : nullptr);
    const Scene scene = Open(size, parser.isSet(french), parser.value(theme));
    if (scene.window == nullptr) return EXIT_FAILURE;
    if (draws && !ShowsDraws(scene.window, draws->results())) return EXIT_FAILURE;
    for (const QString& tab : tabNames) {
      if (!tab.isEmpty() && !Press(scene.window, tab + QStringLiteral("Tab"))) {
        std::fprintf(stderr, "Unknown tab: %s\n", qPrintable(tab));
        return EXIT_FAILURE;
      }
      Settle(scene.window);
      for (const QString& control : parser.values(press)) {
        if (!Press(scene.window, control)) {
          std::fprintf(stderr, "No control named %s\n", qPrintable(control));
          return EXIT_FAILURE;
        }
      }
      if (parser.isSet(press)) Settle(scene.window);
      const QString file =
          folder ? QDir(output).filePath(QStringLiteral("%1x%2-%3.png")
                                             .arg(size.width())
                                             .arg(size.height())
                                             .arg(tab.isEmpty() ? QStringLiteral("start") : tab))
                 : output;
      if (!scene.window->grabWindow().save(file)) {
        std::fprintf(stderr, "Could not write %s\n", qPrintable(file));
        return EXIT_FAILURE;
      }
      std::printf("%s\n", qPrintable(file));
    }
  }
  muse::app::Bridge::drawFrom(nullptr);
  return EXIT_SUCCESS;
}
