#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QString>

namespace muse::app {

// Searches of a tree of QML items, depth-first in stacking order so that every
// caller, be it the core's scene, a tool or a test, sees the same order.

// The first item under `root`, itself included, whose objectName is `name`, or nullptr.
QQuickItem* FindItemByName(QQuickItem* root, const QString& name);
// Every item under `root`, itself included, whose `tags` string list contains `tag`.
QList<QQuickItem*> FindItemsByTag(QQuickItem* root, const QString& tag);

// What both searches would find under `root` for every name and every tag, from one walk.
struct ItemIndex {
  QHash<QString, QPointer<QQuickItem>> byName;
  QHash<QString, QList<QPointer<QQuickItem>>> byTag;
  // The items with a `holds` list: Loaders that hold back what the first frame does not show.
  QList<QPointer<QQuickItem>> holders;
};
ItemIndex IndexItems(QQuickItem* root);

}  // namespace muse::app
