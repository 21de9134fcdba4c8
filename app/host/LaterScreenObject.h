#pragma once

#include <QPointer>
#include <QQuickItem>
#include <optional>
#include <string>

#include "screen/AnimationController.h"
#include "screen/ScreenObject.h"
#include "screen/TextLabel.h"

namespace muse::app {

class QmlScene;

// The core's handle on an object the screen makes after its first frame, which a Loader's
// `holds` names. Until then it keeps what the core sets, the object's visibility and its text,
// and hands it on once the object is made; showing the object or playing one of its animations
// makes it at once. One still missing once made is reported once, and each use does nothing.
class LaterScreenObject : public ScreenObject, private TextLabel, private AnimationController {
 public:
  LaterScreenObject(QmlScene& scene, QQuickItem* holder, std::string name)
      : scene_(scene), holder_(holder), name_(std::move(name)) {}

  std::string_view Name() const override { return name_; }
  void SetVisible(bool visible) override;
  TextLabel* Label() override { return this; }
  Image* Picture() override { return nullptr; }
  AnimationController* Animator() override { return this; }

  // Passes what was kept on to the object, once its holder has made it.
  void HandOn();

 private:
  void SetText(std::string_view text) override;
  void Fire(std::string_view trigger) override;
  bool Made() const;
  // The object, made now if it was not; nullptr, reported, if its holder did not make it.
  ScreenObject* Object();
  void ReportMissing();
  void ShowText(ScreenObject& object, std::string_view text);

  QmlScene& scene_;
  QPointer<QQuickItem> holder_;
  std::string name_;
  std::optional<bool> visible_;
  std::optional<std::string> text_;
  bool handedOn_ = false;
};

}  // namespace muse::app
