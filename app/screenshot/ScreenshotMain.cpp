// Renders the start screen of the app to a PNG, for machines with no display
// and for the README. The controls are pressed through their own signals, as
// a tap would, so the picture is what a user would see.
#include <QtQml/qqmlextensionplugin.h>

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(MusePlugin)

namespace {

// Long enough for the glow and rotation animations to come to rest.
constexpr int kSettleMilliseconds = 1500;

QQuickItem* FindItem(QQuickItem* item, const QString& objectName) {
  if (item->objectName() == objectName) return item;
  for (QQuickItem* child : item->childItems()) {
    if (QQuickItem* found = FindItem(child, objectName)) return found;
  }
  return nullptr;
}

bool Press(QQuickWindow* window, const QString& objectName) {
  QQuickItem* control = FindItem(window->contentItem(), objectName);
  return control != nullptr && QMetaObject::invokeMethod(control, "clicked");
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
  parser.addOptions({french, theme, size});
  parser.process(app);
  if (parser.positionalArguments().size() != 1) parser.showHelp(EXIT_FAILURE);
  const QString output = parser.positionalArguments().constFirst();
  const QStringList dimensions = parser.value(size).split(QLatin1Char('x'));
  if (dimensions.size() != 2) parser.showHelp(EXIT_FAILURE);

  QQmlApplicationEngine engine;
  engine.setInitialProperties({{QStringLiteral("width"), dimensions[0].toInt()},
                               {QStringLiteral("height"), dimensions[1].toInt()}});
  engine.load(QUrl(QStringLiteral("qrc:/Muse/Main.qml")));
  auto* window = engine.rootObjects().isEmpty()
                     ? nullptr
                     : qobject_cast<QQuickWindow*>(engine.rootObjects()[0]);
  if (window == nullptr) {
    std::fprintf(stderr, "The Muse screen could not be loaded.\n");
    return EXIT_FAILURE;
  }

  if (parser.isSet(french) && !Press(window, QStringLiteral("flagButton"))) return EXIT_FAILURE;
  if (parser.isSet(theme) && !Press(window, parser.value(theme) + QStringLiteral("Theme"))) {
    std::fprintf(stderr, "Unknown theme: %s\n", qPrintable(parser.value(theme)));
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
