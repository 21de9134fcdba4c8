/*
 * Finds QML items under one root by name or tag and hands them out as screen objects. Each search
 * walks the tree again, but the wrapper made for an item is kept in `objects_`, which owns it.
 */
#include "adapters/QmlScene.h"

#include "adapters/ItemSearch.h"
#include "adapters/QmlScreenObject.h"

namespace muse::app {

QmlScene::QmlScene(QQuickItem* root) : root_(root) {}

QmlScene::~QmlScene() = default;

ScreenObject* QmlScene::FindByName(std::string_view name) {
  QQuickItem* item = FindItem(name);
  return item != nullptr ? ObjectFor(item) : nullptr;
}

std::vector<ScreenObject*> QmlScene::FindAllByTag(std::string_view tag) {
  std::vector<ScreenObject*> found;
  for (QQuickItem* item : FindItemsByTag(root_, QString::fromUtf8(tag))) {
    found.push_back(ObjectFor(item));
  }
  return found;
}

QQuickItem* QmlScene::FindItem(std::string_view name) const {
  return FindItemByName(root_, QString::fromUtf8(name));
}

ScreenObject* QmlScene::ObjectFor(QQuickItem* item) {
  // A new item gets an empty entry here, filled on the next line, so asking again returns the same
  // pointer.
  auto& object = objects_[item];
  if (!object) object = std::make_unique<QmlScreenObject>(item);
  return object.get();
}

}  // namespace muse::app
