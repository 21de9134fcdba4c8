#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QVariantList>
#include <memory>

#include "platform/QtDebugLog.h"
#include "platform/QtRandomSource.h"
#include "platform/TranslatorLocalisation.h"

namespace muse {
class Host;
class RandomSource;
}  // namespace muse

namespace muse::app {

class QmlScene;
class StandInAdvertising;

// What the QML screen knows of the core: it starts the core once the screen
// exists and forwards each control to the operation bound to it.
class Bridge : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  // The core's current category ("NPC", "magical" or "place"), for the tabs to follow.
  Q_PROPERTY(QString category READ category NOTIFY categoryChanged)

 public:
  explicit Bridge(QQmlEngine* engine);
  ~Bridge() override;

  static Bridge* create(QQmlEngine* engine, QJSEngine* scriptEngine);

  // Bridges started after this call draw from `source` rather than the system's
  // generator, for tools and tests that choose what the screen shows; nullptr
  // goes back to the system's generator. The app itself never calls it.
  static void drawFrom(RandomSource* source);

  // Wires the core to the items of `window` with the screen's theme colours
  // (red, blue, green) and runs its creation and start-up; later calls do nothing.
  Q_INVOKABLE void start(QQuickWindow* window, const QVariantList& mainColors,
                         const QVariantList& glowColors);

  Q_INVOKABLE void showNPCPanel();
  Q_INVOKABLE void showMagicalPanel();
  Q_INVOKABLE void showPlacePanel();
  Q_INVOKABLE void generate();
  Q_INVOKABLE void switchLanguage();
  Q_INVOKABLE void red();
  Q_INVOKABLE void blue();
  Q_INVOKABLE void green();

  QString category() const;

 signals:
  void categoryChanged();

 private:
  QtDebugLog log_;
  QtRandomSource random_;
  TranslatorLocalisation localisation_;
  std::unique_ptr<QmlScene> scene_;
  std::unique_ptr<StandInAdvertising> advertising_;
  std::unique_ptr<Host> host_;
};

}  // namespace muse::app
