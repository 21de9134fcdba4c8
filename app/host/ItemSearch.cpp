#include "host/ItemSearch.h"

#include <QMetaProperty>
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
    if (item->property("tags").toStringList().contains(tag)) found.append(item);
    return false;
  });
  return found;
}

ItemIndex IndexItems(QQuickItem* root) {
  ItemIndex index;
  // Looking a property up by name costs far more than reading it, and items of one type
  // share one meta-object, so each type's `tags` and `holds` are looked up once.
  struct TypeProperties {
    QMetaProperty tags;
    bool holds;
  };
  QHash<const QMetaObject*, TypeProperties> ofType;
  WalkDepthFirst(root, [&](QQuickItem* item) {
    const QString name = item->objectName();
    if (!name.isEmpty() && !index.byName.contains(name)) index.byName.insert(name, item);
    const QMetaObject* type = item->metaObject();
    auto properties = ofType.constFind(type);
    if (properties == ofType.cend()) {
      properties = ofType.insert(type, {type->property(type->indexOfProperty("tags")),
                                        type->indexOfProperty("holds") >= 0});
    }
    if (properties->holds) index.holders.append(item);
    const QMetaProperty& tags = properties->tags;
    if (!tags.isValid()) return false;
    for (const QString& tag : tags.read(item).toStringList()) index.byTag[tag].append(item);
    return false;
  });
  return index;
}

}  // namespace muse::app
