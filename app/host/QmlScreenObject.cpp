/*
 * Decides once, at construction, whether an item offers a label, a picture or an animator; the
 * accessors return the part made then, or nullptr. The parts are owned here, while the item is
 * only watched.
 */
#include "host/QmlScreenObject.h"

#include "host/QmlAnimator.h"
#include "host/QmlImage.h"
#include "host/QmlLabel.h"
#include "image/TintedImage.h"

namespace muse::app {

// The name is copied, so the view from Name() outlives the item and does not follow a later change
// of objectName.
QmlScreenObject::QmlScreenObject(QQuickItem* item)
    : item_(item), name_(item->objectName().toStdString()) {
  if (item->metaObject()->indexOfProperty("text") >= 0) label_ = std::make_unique<QmlLabel>(item);
  if (auto* image = qobject_cast<TintedImage*>(item)) image_ = std::make_unique<QmlImage>(image);
  animator_ = QmlAnimator::For(item);
}

// The parts' full types are needed to delete them, and only this file includes them.
QmlScreenObject::~QmlScreenObject() = default;

std::string_view QmlScreenObject::Name() const { return name_; }

void QmlScreenObject::SetVisible(bool visible) {
  if (item_) item_->setVisible(visible);
}

TextLabel* QmlScreenObject::Label() { return label_.get(); }

Image* QmlScreenObject::Picture() { return image_.get(); }

AnimationController* QmlScreenObject::Animator() { return animator_.get(); }

}  // namespace muse::app
