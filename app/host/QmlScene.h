#pragma once

#include <QPointer>
#include <QQuickItem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "host/ItemSearch.h"
#include "screen/FaultLog.h"
#include "screen/Scene.h"

namespace muse::app {

class LaterScreenObject;
class QmlScreenObject;

// The core's scene over a tree of QML items: names are objectNames, tags come
// from a `tags` string-list property, and both are searched depth-first in
// stacking order so every call sees the same order. The core looks up some twenty
// names and tags as it starts, so the tree is walked once for all of them, at the
// first look-up, and again only when a name is missing or its item is gone.
//
// What the first frame does not show waits in Loaders whose `holds` lists the names the core
// finds there: until one is made, each of its names gives a handle that stands in for the item.
class QmlScene : public Scene {
 public:
  // Faults of the items made later go to `log`.
  QmlScene(QQuickItem* root, DebugLog* log);
  ~QmlScene() override;

  ScreenObject* FindByName(std::string_view name) override;
  std::vector<ScreenObject*> FindAllByTag(std::string_view tag) override;

  // The first item named `name`, for the host's own parts such as the banner slot.
  QQuickItem* FindItem(std::string_view name) const;

  // Makes every item held back from the first frame, if it is not made yet.
  void MakeLaterItems();
  // Makes what `holder` holds and hands on what the core set there meanwhile.
  void Make(QQuickItem* holder);
  // The object named `name` among the items made, or nullptr.
  ScreenObject* FindMade(std::string_view name);
  void Report(const std::string& fault) { faults_.Report(fault); }

 private:
  ScreenObject* ObjectFor(QQuickItem* item);
  const ItemIndex& Index(bool fresh) const;
  // The Loader that holds `name` and has not made it yet, or nullptr.
  QQuickItem* HolderOf(std::string_view name) const;
  void HandOn();

  QPointer<QQuickItem> root_;
  mutable std::optional<ItemIndex> index_;
  // One handle per item or held-back name, so the pointers handed to the core stay valid for
  // the run.
  std::map<QQuickItem*, std::unique_ptr<QmlScreenObject>> objects_;
  std::map<std::string, std::unique_ptr<LaterScreenObject>, std::less<>> later_;
  FaultLog faults_;
};

}  // namespace muse::app
