// Renders the start screen of the app to a PNG, for machines with no display
// and for the README. The controls are pressed with mouse events at their centre,
// as a tap would, so the picture is what a user would see.
#include <QtQml/qqmlextensionplugin.h>

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

#include "adapters/ItemSearch.h"
#include "startup/Launch.h"

Q_IMPORT_QML_PLUGIN(MusePlugin)

namespace {

// Long enough for the glow and rotation animations to come to rest.
constexpr int kSettleMilliseconds = 1500;

// A press and a release at the control's centre, as a finger would give.
bool Press(QQuickWindow* window, const QString& objectName) {
  const QQuickItem* control = muse::app::FindItemByName(window->contentItem(), objectName);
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

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Renders the Muse start screen to a PNG file."));
  parser.addHelpOption();
  parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("PNG file to write"));
  const QCommandLineOption french(QStringLiteral("french"), QStringLiteral("Switch to French."));
  const QCommandLineOption theme(QStringLiteral("theme"),
                                 QStringLiteral("Apply a theme: red, blue or green."),
                                 QStringLiteral("name"));
  const QCommandLineOption size(QStringLiteral("size"),
                                QStringLiteral("Window size in dp, such as 800x360."),
                                QStringLiteral("WxH"), QStringLiteral("800x360"));
  const QCommandLineOption tab(QStringLiteral("tab"),
                               QStringLiteral("Open a tab: npc, magical or place."),
                               QStringLiteral("name"));
  parser.addOptions({french, theme, tab, size});
  parser.process(app);
  if (parser.positionalArguments().size() != 1) parser.showHelp(EXIT_FAILURE);
  const QString output = parser.positionalArguments().constFirst();
  const QStringList dimensions = parser.value(size).split(QLatin1Char('x'));
  if (dimensions.size() != 2) parser.showHelp(EXIT_FAILURE);

  QQmlEngine engine;
  const std::unique_ptr<QQuickWindow> screen =
      muse::app::CreateScreen(engine, {{QStringLiteral("width"), dimensions[0].toInt()},
                                       {QStringLiteral("height"), dimensions[1].toInt()}});
  QQuickWindow* window = screen.get();
  if (window == nullptr) {
    std::fprintf(stderr, "The Muse screen could not be loaded.\n");
    return EXIT_FAILURE;
  }

  if (parser.isSet(french) && !Press(window, QStringLiteral("flagButton"))) return EXIT_FAILURE;
  if (parser.isSet(theme) && !Press(window, parser.value(theme) + QStringLiteral("Theme"))) {
    std::fprintf(stderr, "Unknown theme: %s\n", qPrintable(parser.value(theme)));
    return EXIT_FAILURE;
  }

  if (parser.isSet(tab) && !Press(window, parser.value(tab) + QStringLiteral("Tab"))) {
    std::fprintf(stderr, "Unknown tab: %s\n", qPrintable(parser.value(tab)));
    return EXIT_FAILURE;
  }

  int status = EXIT_FAILURE;
  QTimer::singleShot(kSettleMilliseconds, &app, [&] {
    if (window->grabWindow().save(output)) {
      std::printf("%s\n", qPrintable(output));
      status = EXIT_SUCCESS;
    } else {
      std::fprintf(stderr, "Could not write %s\n", qPrintable(output));
    }
    QCoreApplication::quit();
  });
  QGuiApplication::exec();
  return status;
}
