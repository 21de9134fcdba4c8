// The screen's QML module plugin: its types, and the picture provider for every
// engine that imports it, be it the app's, a test's or the screenshot tool's.
#include <QtQml/qqmlextensionplugin.h>

#include <QQmlEngine>

#include "image/PictureProvider.h"

extern void qml_register_types_Muse();
Q_GHS_KEEP_REFERENCE(qml_register_types_Muse)

class MusePlugin : public QQmlEngineExtensionPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QQmlEngineExtensionInterface_iid)

 public:
  explicit MusePlugin(QObject* parent = nullptr) : QQmlEngineExtensionPlugin(parent) {
    volatile auto registration = &qml_register_types_Muse;
    Q_UNUSED(registration)
  }

  void initializeEngine(QQmlEngine* engine, const char* uri) override {
    Q_UNUSED(uri)
    muse::app::InstallPictureProvider(*engine);
  }
};

#include "MusePlugin.moc"
