// The framework's floors for start-up and memory: a window built and loaded as the app's
// screen is, reporting its first frame as the app probe does. FLOOR_QML names which;
// FLOOR_PICTURES gives it the app's picture provider.

#include <QDebug>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <memory>

#include "probe/FrameProbe.h"

#ifdef FLOOR_PICTURES
#include "image/PictureProvider.h"
#endif

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  QQmlEngine engine;
#ifdef FLOOR_PICTURES
  muse::app::InstallPictureProvider(engine);
#endif
  QQmlComponent component(&engine, QUrl(QStringLiteral(FLOOR_QML)),
                          QQmlComponent::PreferSynchronous);
  const std::unique_ptr<QObject> window(component.create());
  if (window == nullptr) qCritical() << component.errors();
  return muse::bench::ReportFirstFrame(qobject_cast<QQuickWindow*>(window.get()),
                                       [](QQuickWindow*) { return true; });
}
