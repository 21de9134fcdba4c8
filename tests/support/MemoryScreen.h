#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "screen/Advertising.h"
#include "screen/AnimationController.h"
#include "screen/Clipboard.h"
#include "screen/DebugLog.h"
#include "screen/Image.h"
#include "screen/KeptStorage.h"
#include "screen/Localisation.h"
#include "screen/RandomSource.h"
#include "screen/Scene.h"
#include "screen/ScreenObject.h"
#include "screen/TextLabel.h"

namespace muse::testing {

// Everything that happened on the screen, in order, as "object: event" lines.
using Events = std::vector<std::string>;

struct MemoryLabel : TextLabel {
  std::string text;
  int writes = 0;
  void SetText(std::string_view newText) override {
    text = newText;
    ++writes;
  }
};

struct MemoryImage : Image {
  Tint tint;
  int tints = 0;
  void SetTint(Tint newTint) override {
    tint = newTint;
    ++tints;
  }
};

struct MemoryAnimator : AnimationController {
  MemoryAnimator(std::string owner, Events& events) : owner(std::move(owner)), events(&events) {}
  std::string owner;
  Events* events;
  std::vector<std::string> fired;
  void Fire(std::string_view trigger) override {
    fired.emplace_back(trigger);
    events->push_back(owner + ": fire " + std::string(trigger));
  }
};

// One screen object; it carries only the parts a test gives it.
class MemoryObject : public ScreenObject {
 public:
  MemoryObject(std::string name, std::vector<std::string> tags, Events& events)
      : name_(std::move(name)), tags_(std::move(tags)), events_(&events) {}

  std::string_view Name() const override { return name_; }
  void SetVisible(bool newVisible) override {
    visible = newVisible;
    events_->push_back(name_ + (newVisible ? ": show" : ": hide"));
  }
  TextLabel* Label() override { return label.get(); }
  Image* Picture() override { return image.get(); }
  AnimationController* Animator() override { return animator.get(); }

  bool HasTag(std::string_view tag) const;
  MemoryObject& WithLabel();
  MemoryObject& WithImage();
  MemoryObject& WithAnimator();

  bool visible = true;
  std::unique_ptr<MemoryLabel> label;
  std::unique_ptr<MemoryImage> image;
  std::unique_ptr<MemoryAnimator> animator;

 private:
  std::string name_;
  std::vector<std::string> tags_;
  Events* events_;
};

class MemoryScene : public Scene {
 public:
  MemoryObject& Add(std::string name, std::vector<std::string> tags = {});
  MemoryObject* Get(std::string_view name);
  // The text of the label on the object `name`; fails the test when there is none.
  const std::string& Text(std::string_view name);

  ScreenObject* FindByName(std::string_view name) override { return Get(name); }
  std::vector<ScreenObject*> FindAllByTag(std::string_view tag) override;

  Events events;

 private:
  std::vector<std::unique_ptr<MemoryObject>> objects_;
};

// Hands out the numbers a test scripts, and records every range asked for.
class ScriptedRandom : public RandomSource {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<std::int32_t> numbers) : numbers_(numbers) {}

  void Push(std::initializer_list<std::int32_t> numbers) {
    numbers_.insert(numbers_.end(), numbers);
  }
  // Once the script is used up, every draw gives `min`.
  std::int32_t Range(std::int32_t min, std::int32_t max) override;

  std::vector<std::pair<std::int32_t, std::int32_t>> ranges;

 private:
  std::deque<std::int32_t> numbers_;
};

struct MemoryLog : DebugLog {
  std::vector<std::string> lines;
  void Line(std::string_view line) override { lines.emplace_back(line); }
};

// Answers a caption by its source text from `captions`, in the language last set; English
// until one is set, and the source text for a caption it does not have.
struct MemoryLocalisation : Localisation {
  struct Translations {
    std::string english;
    std::string french;
  };

  // Every language set, in order; a test may clear it.
  std::vector<std::string> languages;
  bool inFrench = false;
  std::map<std::string, Translations, std::less<>> captions{
      {"Alignment", {"Alignment", "Alignement"}},
      {"Goal", {"Goal", "Objectif"}},
      {"How", {"How", "Moyen"}},
      {"Particularity", {"Particularity", "Particularité"}},
      {"Magic item", {"Magic item", "Objet magique"}},
      {"Place to visit", {"Place to visit", "Lieu à visiter"}}};

  void SetLanguage(std::string_view language) override;
  std::string_view Caption(const CaptionKey& key) override;
};

// Keeps every text set, and answers each copy at once with `places`; while `answersLater`, it
// keeps the copies instead, for the test to answer with `Answer`.
struct MemoryClipboard : Clipboard {
  struct Copy {
    std::uint32_t number;
    CopyListener* listener;
  };

  std::vector<std::string> texts;
  bool places = true;
  bool answersLater = false;
  std::vector<Copy> unanswered;

  void SetText(std::string_view text, std::uint32_t copy, CopyListener& listener) override {
    texts.emplace_back(text);
    if (answersLater) {
      unanswered.push_back({copy, &listener});
    } else {
      listener.OnCopied(copy, places);
    }
  }
  // The answer to the `index`th copy kept, counted from the first.
  void Answer(std::size_t index, bool placed) {
    unanswered.at(index).listener->OnCopied(unanswered.at(index).number, placed);
  }
};

// Holds the stored text as a device would; `refuses` turns every save down, as a full or
// denied storage does, and `unreadable` makes what is stored unreadable, as a damaged file is.
struct MemoryStorage : KeptStorage {
  std::optional<std::string> stored;
  bool refuses = false;
  bool unreadable = false;
  // What was moved aside, oldest first.
  std::vector<std::string> setAside;
  bool movesAside = true;
  int saves = 0;

  Loaded Load(std::string& text) override {
    if (!stored) return Loaded::Nothing;
    if (unreadable) return Loaded::Unreadable;
    text = *stored;
    return Loaded::Text;
  }
  bool Save(std::string_view text) override {
    ++saves;
    if (refuses) return false;
    stored = std::string(text);
    return true;
  }
  bool MoveAside() override {
    if (!movesAside || !stored) return false;
    setAside.push_back(*stored);
    stored.reset();
    unreadable = false;
    return true;
  }
};

// Records every call the core makes on the package and its banner, in order.
class MemoryAdvertising : public AdvertisingPackage {
 public:
  void Initialise(std::string_view applicationId) override;
  BannerSize AnchoredAdaptiveSize(Orientation orientation) override;
  std::unique_ptr<Banner> CreateBanner(std::string_view unitId, BannerSize size,
                                       BannerPosition position) override;
  AdRequest BuildRequest() override;

  bool makesBanners = true;
  BannerSize size{800, 50};
  std::vector<std::string> calls;
};

}  // namespace muse::testing
