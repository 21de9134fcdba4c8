#pragma once

#include <string_view>

namespace muse {

class AnimationController;
class Generator;
class Image;
class TextLabel;

// The host's handle on one visual object. What it carries may be missing:
// each accessor then returns nullptr.
class ScreenObject {
 public:
  virtual ~ScreenObject() = default;

  // The name the screen gave the object; used to find it and in fault reports.
  virtual std::string_view Name() const = 0;
  // Makes the object and everything inside it visible or invisible.
  virtual void SetVisible(bool visible) = 0;
  virtual TextLabel* Label() = 0;
  virtual Image* Picture() = 0;
  virtual AnimationController* Animator() = 0;

  // The generator component lives on the object named "Generator"; the host attaches it.
  void AttachGenerator(Generator& generator) { generator_ = &generator; }
  Generator* AttachedGenerator() const { return generator_; }

 private:
  Generator* generator_ = nullptr;
};

}  // namespace muse
