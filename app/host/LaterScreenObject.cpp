/*
 * Keeps a visibility and a text for an item whose Loader has not made it yet, then forwards to the
 * real object, looked up by name in the scene. Calls that need the item go through Object(), which
 * has the scene make it and passes on what was kept before the caller's own change is applied.
 */
#include "host/LaterScreenObject.h"

#include "host/QmlScene.h"

namespace muse::app {

void LaterScreenObject::SetVisible(bool visible) {
  // Only false is kept: a show makes the item, gets the kept hide applied first through HandOn(),
  // and then turns it visible.
  if (!visible && !Made()) {
    visible_ = false;
  } else if (ScreenObject* object = Object()) {
    object->SetVisible(visible);
  }
}

void LaterScreenObject::SetText(std::string_view text) {
  if (!Made()) {
    text_ = std::string(text);
  } else if (ScreenObject* object = Object()) {
    ShowText(*object, text);
  }
}

void LaterScreenObject::Fire(std::string_view trigger) {
  ScreenObject* object = Object();
  if (object == nullptr) return;
  if (AnimationController* animator = object->Animator()) {
    animator->Fire(trigger);
  } else {
    scene_.Report("the screen object named \"" + name_ + "\" plays no animation");
  }
}

void LaterScreenObject::HandOn() {
  // When Object() makes the item, the scene's Make() already comes through here, so the flag turns
  // the direct call that follows into a no-op.
  if (handedOn_ || !Made()) return;
  handedOn_ = true;
  ScreenObject* object = scene_.FindMade(name_);
  if (object == nullptr) {
    ReportMissing();
    return;
  }
  if (visible_) object->SetVisible(*visible_);
  if (text_) ShowText(*object, *text_);
  visible_.reset();
  text_.reset();
}

// A holder that is gone makes nothing more: its names are then simply missing.
bool LaterScreenObject::Made() const {
  return holder_ == nullptr || holder_->property("active").toBool();
}

ScreenObject* LaterScreenObject::Object() {
  if (!Made()) scene_.Make(holder_);
  // Covers a holder that became active, or went away, without the scene's Make().
  HandOn();
  ScreenObject* object = scene_.FindMade(name_);
  if (object == nullptr) ReportMissing();
  return object;
}

void LaterScreenObject::ReportMissing() {
  scene_.Report("no screen object named \"" + name_ + "\" among those made after the first frame");
}

void LaterScreenObject::ShowText(ScreenObject& object, std::string_view text) {
  if (TextLabel* label = object.Label()) {
    label->SetText(text);
  } else {
    scene_.Report("the screen object named \"" + name_ + "\" shows no text");
  }
}

}  // namespace muse::app
