#include "host/QmlScene.h"

#include "host/LaterScreenObject.h"
#include "host/QmlScreenObject.h"

namespace muse::app {
namespace {

constexpr char kLaterItems[] = "LaterItems";

}  // namespace

QmlScene::QmlScene(QQuickItem* root, DebugLog* log) : root_(root), faults_(log) {}

QmlScene::~QmlScene() = default;

ScreenObject* QmlScene::FindByName(std::string_view name) {
  if (QQuickItem* item = Index(false).byName.value(QString::fromUtf8(name))) return ObjectFor(item);
  if (HeldBack(name)) {
    auto& later = later_[std::string(name)];
    if (!later) later = std::make_unique<LaterScreenObject>(*this, std::string(name));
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

bool QmlScene::HeldBack(std::string_view name) const {
  const QQuickItem* later = Index(false).byName.value(QLatin1String(kLaterItems));
  return later != nullptr && !later->property("active").toBool() &&
         later->property("holds").toStringList().contains(QString::fromUtf8(name));
}

// The Loader makes its item as its `active` turns true, before the call returns.
void QmlScene::MakeLaterItems() {
  QQuickItem* later = FindItem(kLaterItems);
  if (later == nullptr || later->property("active").toBool()) return;
  later->setProperty("active", true);
  index_.reset();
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
