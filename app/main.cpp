#include <QtQml/qqmlextensionplugin.h>

#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include "startup/Launch.h"

Q_IMPORT_QML_PLUGIN(MusePlugin)

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral(MUSE_APP_ID));
  QQmlApplicationEngine engine;
  muse::app::Launch(engine);
  return QGuiApplication::exec();
}
