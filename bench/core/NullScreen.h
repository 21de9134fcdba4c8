#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "screen/AnimationController.h"
#include "screen/Clipboard.h"
#include "screen/DebugLog.h"
#include "screen/Image.h"
#include "screen/KeptStorage.h"
#include "screen/Localisation.h"
#include "screen/Scene.h"
#include "screen/ScreenObject.h"
#include "screen/TextLabel.h"

namespace muse::bench {

// A screen object that is label, image and animation at once and discards all it is given,
// so that a measurement holds the core's work and nothing of a screen's.
class NullObject : public ScreenObject, TextLabel, Image, AnimationController {
 public:
  NullObject(std::string name, std::string tag) : name_(std::move(name)), tag_(std::move(tag)) {}

  std::string_view Name() const override { return name_; }
  std::string_view Tag() const { return tag_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  TextLabel* Label() override { return this; }
  Image* Picture() override { return this; }
  AnimationController* Animator() override { return this; }

  // Only the size is kept, so that the text the core built is still read.
  void SetText(std::string_view text) override { shownSize_ = text.size(); }
  void SetTint(Tint tint) override { tint_ = tint; }
  void Fire(std::string_view) override {}

 private:
  std::string name_;
  std::string tag_;
  bool visible_ = true;
  std::size_t shownSize_ = 0;
  Tint tint_;
};

// Every object the core looks for, laid out as the app's screen.
class NullScene : public Scene {
 public:
  NullScene();

  ScreenObject* FindByName(std::string_view name) override;
  std::vector<ScreenObject*> FindAllByTag(std::string_view tag) override;

 private:
  std::vector<std::unique_ptr<NullObject>> objects_;
};

struct NullLog : DebugLog {
  void Line(std::string_view) override {}
};

struct NullLocalisation : Localisation {
  void SetLanguage(std::string_view) override {}
  std::string_view Caption(const CaptionKey& key) override { return key.source; }
};

// Keeps only the size, so that the text the core built is still read, and takes every text.
struct NullClipboard : Clipboard {
  void SetText(std::string_view text, std::uint32_t copy, CopyListener& listener) override {
    copiedSize = text.size();
    listener.OnCopied(copy, true);
  }
  std::size_t copiedSize = 0;
};

// Takes every text and keeps only its size; holds nothing to read.
struct NullStorage : KeptStorage {
  Loaded Load(std::string&) override { return Loaded::Nothing; }
  bool Save(std::string_view text) override {
    savedSize = text.size();
    return true;
  }
  bool MoveAside() override { return true; }
  std::size_t savedSize = 0;
};

}  // namespace muse::bench
