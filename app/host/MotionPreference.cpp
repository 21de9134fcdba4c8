/*
 * Asks the desktop portal over D-Bus whether animations are enabled and turns the answer into the
 * reduced property. The first swapped frame triggers Read(), which subscribes to changes and sends
 * one asynchronous request. The reply and the later signals both end in Take(), which unwraps the
 * value and notifies only when the result differs.
 */
#include "host/MotionPreference.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QQuickWindow>

namespace muse::app {
namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.gnome.desktop.interface");
const QString kKey = QStringLiteral("enable-animations");

}  // namespace

MotionPreference::MotionPreference(QObject* parent) : QObject(parent) {}

void MotionPreference::readAfterFirstFrame(QQuickWindow* window) {
  // A null window does not use up the one request, so a later call with a real window still works.
  if (asked_ || window == nullptr) return;
  asked_ = true;
  // With a threaded render loop frameSwapped comes from the render thread, so the queued
  // connection brings Read() back to this object's thread.
  connect(window, &QQuickWindow::frameSwapped, this, &MotionPreference::Read,
          static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void MotionPreference::Read() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  // Subscribing before asking leaves no gap in which a change could go unseen.
  bus.connect(kPortal, kPortalPath, kSettings, QStringLiteral("SettingChanged"), this,
              SLOT(OnSettingChanged(QString, QString, QDBusVariant)));
  QDBusMessage read =
      QDBusMessage::createMethodCall(kPortal, kPortalPath, kSettings, QStringLiteral("Read"));
  read << kGroup << kKey;
  auto* call = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
  connect(call, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* done) {
    // The watcher is still emitting its signal here, so it is deleted later rather than at once.
    done->deleteLater();
    const QDBusMessage reply = done->reply();
    // No portal, or one without the setting: the screen keeps its motion.
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
      Take(reply.arguments().constFirst());
    }
  });
}

void MotionPreference::OnSettingChanged(const QString& group, const QString& key,
                                        const QDBusVariant& value) {
  // The portal sends this signal for other settings too.
  if (group == kGroup && key == kKey) Take(value.variant());
}

// Portals wrap the setting's value in a variant, the first ones in two.
void MotionPreference::Take(QVariant value) {
  // A false wrapped twice takes two turns to unwrap and then gives reduced = true.
  while (value.metaType() == QMetaType::fromType<QDBusVariant>()) {
    value = value.value<QDBusVariant>().variant();
  }
  // Another type is ignored, as toBool() would make an answer out of it.
  if (value.metaType() != QMetaType::fromType<bool>()) return;
  const bool reduced = !value.toBool();
  if (reduced == reduced_) return;
  reduced_ = reduced;
  emit reducedChanged();
}

}  // namespace muse::app
