#pragma once

#include <QtQml/qqmlregistration.h>

#include <QDBusVariant>
#include <QObject>
#include <QVariant>

class QQuickWindow;

namespace muse::app {

// Whether the system asks for less motion: on Linux desktops and phones, the desktop portal's
// enable-animations setting, read on the session bus once the window has shown its first
// frame, so that start-up never waits on it, and followed as it changes. Without a portal the
// screen moves as it always has.
class MotionPreference : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Motion)
  QML_SINGLETON
  Q_PROPERTY(bool reduced READ reduced NOTIFY reducedChanged)

 public:
  explicit MotionPreference(QObject* parent = nullptr);

  bool reduced() const { return reduced_; }
  // Reads the setting once `window` has drawn its first frame; later calls do nothing.
  Q_INVOKABLE void readAfterFirstFrame(QQuickWindow* window);

 signals:
  void reducedChanged();

 private slots:
  void OnSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

 private:
  void Read();
  void Take(QVariant value);

  bool asked_ = false;
  bool reduced_ = false;
};

}  // namespace muse::app
