/*
 * Answers look-ups by name and tag from a cached index of the item tree and owns the handles it
 * gives out. A name listed by a holder that is not yet active gives a LaterScreenObject instead.
 * Activating a holder drops the index, so the next look-up walks the grown tree, and then lets the
 * waiting handles pass on what they kept.
 */
#include "host/QmlScene.h"

#include "host/LaterScreenObject.h"
#include "host/QmlScreenObject.h"

namespace muse::app {

QmlScene::QmlScene(QQuickItem* root, DebugLog* log) : root_(root), faults_(log) {}

// Defined here because deleting the handles needs their full types, which the header only
// declares.
QmlScene::~QmlScene() = default;

ScreenObject* QmlScene::FindByName(std::string_view name) {
  // An item that is gone reads as null, the same as an unknown name. The holders are asked next,
  // before FindMade() may walk the tree again.
  if (QQuickItem* item = Index(false).byName.value(QString::fromUtf8(name))) return ObjectFor(item);
  if (QQuickItem* holder = HolderOf(name)) {
    auto& later = later_[std::string(name)];
    if (!later) later = std::make_unique<LaterScreenObject>(*this, holder, std::string(name));
    return later.get();
  }
  return FindMade(name);
}

ScreenObject* QmlScene::FindMade(std::string_view name) {
  QQuickItem* item = FindItem(name);
  return item != nullptr ? ObjectFor(item) : nullptr;
}

std::vector<ScreenObject*> QmlScene::FindAllByTag(std::string_view tag) {
  const QString key = QString::fromUtf8(tag);
  QList<QPointer<QQuickItem>> items = Index(false).byTag.value(key);
  // A null entry means an item was destroyed since the walk. An empty list does not cause a new
  // walk.
  if (items.contains(nullptr)) items = Index(true).byTag.value(key);
  std::vector<ScreenObject*> found;
  for (QQuickItem* item : items) found.push_back(ObjectFor(item));
  return found;
}

QQuickItem* QmlScene::FindItem(std::string_view name) const {
  const QString key = QString::fromUtf8(name);
  QQuickItem* item = Index(false).byName.value(key);
  // A name that is nowhere in the tree costs a full walk at each look-up.
  return item != nullptr ? item : Index(true).byName.value(key).data();
}

QQuickItem* QmlScene::HolderOf(std::string_view name) const {
  const QString key = QString::fromUtf8(name);
  for (QQuickItem* holder : Index(false).holders) {
    if (holder != nullptr && !holder->property("active").toBool() &&
        holder->property("holds").toStringList().contains(key)) {
      return holder;
    }
  }
  return nullptr;
}

void QmlScene::MakeLaterItems() {
  for (QQuickItem* holder : Index(false).holders) {
    if (holder != nullptr) holder->setProperty("active", true);
  }
  // Dropped before HandOn(), whose look-ups need the tree with the new items in it.
  index_.reset();
  HandOn();
}

// A Loader makes its item as its `active` turns true, before the call returns.
void QmlScene::Make(QQuickItem* holder) {
  if (holder == nullptr || holder->property("active").toBool()) return;
  holder->setProperty("active", true);
  index_.reset();
  HandOn();
}

// Each handle passes on only once its own holder has made its item.
void QmlScene::HandOn() {
  for (auto& [name, later] : later_) later->HandOn();
}

const ItemIndex& QmlScene::Index(bool fresh) const {
  // A fresh walk replaces the stored index, so a reference from an earlier call ends with it;
  // FindAllByTag() works on a copy of its list.
  if (fresh || !index_) index_ = IndexItems(root_);
  return *index_;
}

ScreenObject* QmlScene::ObjectFor(QQuickItem* item) {
  auto& object = objects_[item];
  if (!object) object = std::make_unique<QmlScreenObject>(item);
  return object.get();
}

}  // namespace muse::app
