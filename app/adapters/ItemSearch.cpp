/*
 * Searches a Qt Quick visual tree, parents before their children, for the first item of a given
 * object name or for the items that carry a tag. A null root gives null or an empty list.
 */
#include "adapters/ItemSearch.h"

#include <functional>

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

QQuickItem* FindItemByName(QQuickItem* root, const QString& name) {
  QQuickItem* found = nullptr;
  WalkDepthFirst(root, [&](QQuickItem* item) {
    if (item->objectName() != name) return false;
    found = item;
    return true;
  });
  return found;
}

QList<QQuickItem*> FindItemsByTag(QQuickItem* root, const QString& tag) {
  QList<QQuickItem*> found;
  WalkDepthFirst(root, [&](QQuickItem* item) {
    // An item without a `tags` property reads as an empty list and is passed over.
    if (item->property("tags").toStringList().contains(tag)) found.append(item);
    // False keeps the walk going to the end of the tree.
    return false;
  });
  return found;
}

}  // namespace muse::app
