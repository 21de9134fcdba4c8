#pragma once

#include <QPointer>
#include <QQuickItem>
#include <map>
#include <memory>
#include <optional>

#include "host/ItemSearch.h"
#include "screen/Scene.h"

namespace muse::app {

class QmlScreenObject;

// The core's scene over a tree of QML items: names are objectNames, tags come
// from a `tags` string-list property, and both are searched depth-first in
// stacking order so every call sees the same order. The core looks up some twenty
// names and tags as it starts, so the tree is walked once for all of them, at the
// first look-up, and again only when a name is missing or its item is gone.
class QmlScene : public Scene {
 public:
  explicit QmlScene(QQuickItem* root);
  ~QmlScene() override;

  ScreenObject* FindByName(std::string_view name) override;
  std::vector<ScreenObject*> FindAllByTag(std::string_view tag) override;

  // The first item named `name`, for the host's own parts such as the banner slot.
  QQuickItem* FindItem(std::string_view name) const;

 private:
  ScreenObject* ObjectFor(QQuickItem* item);
  const ItemIndex& Index(bool fresh) const;

  QPointer<QQuickItem> root_;
  mutable std::optional<ItemIndex> index_;
  // One handle per item, so the pointers handed to the core stay valid for the run.
  std::map<QQuickItem*, std::unique_ptr<QmlScreenObject>> objects_;
};

}  // namespace muse::app
