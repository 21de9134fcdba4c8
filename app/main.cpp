#include <QtQml/qqmlextensionplugin.h>

#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>

Q_IMPORT_QML_PLUGIN(MusePlugin)

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/Muse/images/icon.svg")));

  QQmlApplicationEngine engine;
  QObject::connect(
      &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
      [] { QCoreApplication::exit(EXIT_FAILURE); }, Qt::QueuedConnection);
  engine.load(QUrl(QStringLiteral("qrc:/Muse/Main.qml")));
  return QGuiApplication::exec();
}
