/*
 * Creates the application before the QML engine, launches the screen in that engine, and returns
 * the event loop's exit code.
 */
#include <QtQml/qqmlextensionplugin.h>

#include <QGuiApplication>
#include <QQmlEngine>

#include "startup/Launch.h"

Q_IMPORT_QML_PLUGIN(MusePlugin)

int main(int argc, char* argv[]) {
  const auto app = muse::app::OpenApplication(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral(MUSE_APP_ID));
  QQmlEngine engine;
  const auto window = muse::app::Launch(engine);
  return QGuiApplication::exec();
}
