#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStringList>
#include <QVariantList>
#include <memory>

#include "host/QtClipboard.h"
#include "host/QtDebugLog.h"
#include "host/QtKeptStorage.h"
#include "host/QtRandomSource.h"
#include "host/TranslatorLocalisation.h"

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
  // Whether the open card has a result before, or after, the one it shows.
  Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY historyChanged)
  Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY historyChanged)
  // The labels of the character's locked fields, such as "goal".
  Q_PROPERTY(QStringList locked READ locked NOTIFY locksChanged)
  // The kept results, newest first, each as its card's copied text in the current language.
  Q_PROPERTY(QStringList kept READ kept NOTIFY keptChanged)
  // Whether the build makes links to share: whether it was given the web app's address.
  Q_PROPERTY(bool canShare READ canShare NOTIFY started)
  // What sets a caption off from its text in the language shown, as the copied lines have it.
  Q_PROPERTY(QString captionSeparator READ captionSeparator NOTIFY languageChanged)

 public:
  explicit Bridge(QQmlEngine* engine);
  ~Bridge() override;

  static Bridge* create(QQmlEngine* engine, QJSEngine* scriptEngine);

  // Bridges started after this call draw from `source` rather than the system's
  // generator, for tools and tests that choose what the screen shows; nullptr
  // goes back to the system's generator. The app itself never calls it.
  static void drawFrom(RandomSource* source);
  // Bridges started after this call make their links after `address` rather than the build's
  // address, for tests of the controls that share; an empty one goes back to the build's.
  static void linkAfter(const QString& address);

  // Wires the core to the items of `window` with the screen's theme colours
  // (red, blue, green) and runs its creation and start-up, then opens `link` if there is one;
  // later calls do nothing.
  Q_INVOKABLE void start(QQuickWindow* window, const QVariantList& mainColors,
                         const QVariantList& glowColors, const QString& link = {});

  Q_INVOKABLE void showNPCPanel();
  Q_INVOKABLE void showMagicalPanel();
  Q_INVOKABLE void showPlacePanel();
  Q_INVOKABLE void generate();
  Q_INVOKABLE void switchLanguage();
  Q_INVOKABLE void red();
  Q_INVOKABLE void blue();
  Q_INVOKABLE void green();
  // Redraws the field shown by the label named `label`, such as "goal".
  Q_INVOKABLE void redraw(const QString& label);
  Q_INVOKABLE void back();
  Q_INVOKABLE void forward();
  Q_INVOKABLE void copy();
  // Locks or unlocks the character's field shown by the label named `label`.
  Q_INVOKABLE void toggleLock(const QString& label);
  Q_INVOKABLE void keep();
  // The kept result at `position` in `kept`.
  Q_INVOKABLE void openKept(int position);
  Q_INVOKABLE void copyKept(int position);
  Q_INVOKABLE void shareKept(int position);
  Q_INVOKABLE void removeKept(int position);
  // Copies the link to the open card's result.
  Q_INVOKABLE void share();
  // Has a screen reader speak `text` now, for a change that moves no focus.
  Q_INVOKABLE void announce(const QString& text);

  bool canGoBack() const;
  bool canGoForward() const;
  QString category() const;
  QStringList locked() const;
  QStringList kept() const;
  bool canShare() const;
  QString captionSeparator() const;

 signals:
  void started();
  void languageChanged();
  void historyChanged();
  void categoryChanged();
  void locksChanged();
  void keptChanged();
  // A text for the screen reader: the open card's new result, or what `announce` was given.
  void announced(const QString& text);

 private:
  // Runs `operation` on the host, if it has started.
  void Run(void (Host::*operation)());
  // The same, for an operation after which the open card's history may stand elsewhere.
  void Step(void (Host::*operation)());
  // The same, for an operation on the kept result at `position`, after which the list may
  // have changed.
  void OnKept(void (Host::*operation)(std::size_t), int position);
  // After anything that may have opened another card, changed its history or the kept list.
  void Changed();
  // The same, for an operation that may show the open card another result, which is then
  // announced when `moves`: always after a draw, after a walk when it could go.
  void Show(void (Host::*operation)(), bool moves);

  QtDebugLog log_;
  QtClipboard clipboard_;
  std::unique_ptr<QtKeptStorage> storage_;
  QtRandomSource random_;
  TranslatorLocalisation localisation_;
  std::unique_ptr<QmlScene> scene_;
  std::unique_ptr<StandInAdvertising> advertising_;
  std::unique_ptr<Host> host_;
};

}  // namespace muse::app
