/*
 * Looks up an item's fire method once through its meta-object and keeps it for each later trigger.
 * An item without a matching method gets no animator.
 */
#include "host/QmlAnimator.h"

#include <QMetaObject>

namespace muse::app {
namespace {

// QML declares `fire(trigger: string)` as fire(QString) and an untyped one as fire(QVariant).
QMetaMethod FireMethod(const QObject* object) {
  const QMetaObject* meta = object->metaObject();
  for (const char* signature : {"fire(QString)", "fire(QVariant)"}) {
    const int index = meta->indexOfMethod(signature);
    if (index >= 0) return meta->method(index);
  }
  // An empty QMetaMethod is not valid, which is what For() tests.
  return {};
}

}  // namespace

std::unique_ptr<QmlAnimator> QmlAnimator::For(QQuickItem* item) {
  const QMetaMethod fire = FireMethod(item);
  if (!fire.isValid()) return nullptr;
  return std::unique_ptr<QmlAnimator>(new QmlAnimator(item, fire));
}

void QmlAnimator::Fire(std::string_view trigger) {
  // The item can be destroyed before its animator; the trigger is then dropped.
  if (!item_) return;
  const QString name = QString::fromUtf8(trigger);
  // The type named in Q_ARG has to be the one the method declares.
  if (fire_.parameterType(0) == QMetaType::QString) {
    fire_.invoke(item_, Q_ARG(QString, name));
  } else {
    fire_.invoke(item_, Q_ARG(QVariant, QVariant(name)));
  }
}

}  // namespace muse::app
