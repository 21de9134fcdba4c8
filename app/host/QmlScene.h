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
// What the first frame does not show waits in the Loader named "LaterItems", whose `holds`
// lists the names the core finds there: until it is made, each of those names gives a handle
// that makes it at its first use.
class QmlScene : public Scene {
 public:
  // Faults of the items made later go to `log`.
  QmlScene(QQuickItem* root, DebugLog* log);
  ~QmlScene() override;

  ScreenObject* FindByName(std::string_view name) override;
  std::vector<ScreenObject*> FindAllByTag(std::string_view tag) override;

  // The first item named `name`, for the host's own parts such as the banner slot.
  QQuickItem* FindItem(std::string_view name) const;

  // Makes the items held back from the first frame, if they are not made yet.
  void MakeLaterItems();
  // The object named `name` among the items made, or nullptr.
  ScreenObject* FindMade(std::string_view name);
  void Report(const std::string& fault) { faults_.Report(fault); }

 private:
  ScreenObject* ObjectFor(QQuickItem* item);
  const ItemIndex& Index(bool fresh) const;
  // Whether `name` is among the names held back and not made yet.
  bool HeldBack(std::string_view name) const;

  QPointer<QQuickItem> root_;
  mutable std::optional<ItemIndex> index_;
  // One handle per item or held-back name, so the pointers handed to the core stay valid for
  // the run.
  std::map<QQuickItem*, std::unique_ptr<QmlScreenObject>> objects_;
  std::map<std::string, std::unique_ptr<LaterScreenObject>, std::less<>> later_;
  FaultLog faults_;
};

}  // namespace muse::app
