#include "host/QmlScene.h"

#include "host/QmlScreenObject.h"

namespace muse::app {

QmlScene::QmlScene(QQuickItem* root) : root_(root) {}

QmlScene::~QmlScene() = default;

ScreenObject* QmlScene::FindByName(std::string_view name) {
  QQuickItem* item = FindItem(name);
  return item != nullptr ? ObjectFor(item) : nullptr;
}

std::vector<ScreenObject*> QmlScene::FindAllByTag(std::string_view tag) {
  const QString key = QString::fromUtf8(tag);
  QList<QPointer<QQuickItem>> items = Index(false).byTag.value(key);
  if (items.contains(nullptr)) items = Index(true).byTag.value(key);
  std::vector<ScreenObject*> found;
  for (QQuickItem* item : items) found.push_back(ObjectFor(item));
  return found;
}

QQuickItem* QmlScene::FindItem(std::string_view name) const {
  const QString key = QString::fromUtf8(name);
  QQuickItem* item = Index(false).byName.value(key);
  return item != nullptr ? item : Index(true).byName.value(key).data();
}

const ItemIndex& QmlScene::Index(bool fresh) const {
  if (fresh || !index_) index_ = IndexItems(root_);
  return *index_;
}

ScreenObject* QmlScene::ObjectFor(QQuickItem* item) {
  auto& object = objects_[item];
  if (!object) object = std::make_unique<QmlScreenObject>(item);
  return object.get();
}

}  // namespace muse::app
