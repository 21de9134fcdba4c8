#include "adapters/QmlScene.h"

#include <functional>

#include "adapters/QmlScreenObject.h"

namespace muse::app {
namespace {

// Stops at the first item for which `visit` returns true.
bool WalkDepthFirst(QQuickItem* item, const std::function<bool(QQuickItem*)>& visit) {
  if (item == nullptr) return false;
  if (visit(item)) return true;
  for (QQuickItem* child : item->childItems()) {
    if (WalkDepthFirst(child, visit)) return true;
  }
  return false;
}

}  // namespace

QmlScene::QmlScene(QQuickItem* root) : root_(root) {}

QmlScene::~QmlScene() = default;

ScreenObject* QmlScene::FindByName(std::string_view name) {
  QQuickItem* item = FindItem(name);
  return item != nullptr ? ObjectFor(item) : nullptr;
}

std::vector<ScreenObject*> QmlScene::FindAllByTag(std::string_view tag) {
  const QString wanted = QString::fromUtf8(tag);
  std::vector<ScreenObject*> found;
  WalkDepthFirst(root_, [&](QQuickItem* item) {
    if (item->property("tags").toStringList().contains(wanted)) found.push_back(ObjectFor(item));
    return false;
  });
  return found;
}

QQuickItem* QmlScene::FindItem(std::string_view name) const {
  const QString wanted = QString::fromUtf8(name);
  QQuickItem* found = nullptr;
  WalkDepthFirst(root_, [&](QQuickItem* item) {
    if (item->objectName() != wanted) return false;
    found = item;
    return true;
  });
  return found;
}

ScreenObject* QmlScene::ObjectFor(QQuickItem* item) {
  auto& object = objects_[item];
  if (!object) object = std::make_unique<QmlScreenObject>(item);
  return object.get();
}

}  // namespace muse::app
