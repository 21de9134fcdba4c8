/*
 * Implements the screen's scene, random numbers, captions and advertising in memory, so that the
 * core can run without a platform. A test adds objects and gives them parts, lets the core work on
 * them through the interfaces, then reads what was recorded. Calls to advertising and its banners
 * share one list, which shows their order.
 */
#include "MemoryScreen.h"

#include <algorithm>
#include <stdexcept>

#include "screen/ScreenNames.h"

namespace muse::testing {

bool MemoryObject::HasTag(std::string_view tag) const {
  return std::find(tags_.begin(), tags_.end(), tag) != tags_.end();
}

MemoryObject& MemoryObject::WithLabel() {
  // Calling this again replaces the label, and pointers to the former one dangle.
  label = std::make_unique<MemoryLabel>();
  return *this;
}

MemoryObject& MemoryObject::WithImage() {
  image = std::make_unique<MemoryImage>();
  return *this;
}

MemoryObject& MemoryObject::WithAnimator() {
  // Receives the event list that the scene hands to each object it adds.
  animator = std::make_unique<MemoryAnimator>(name_, *events_);
  return *this;
}

MemoryObject& MemoryScene::Add(std::string name, std::vector<std::string> tags) {
  // Objects are held by pointer, so the returned reference stays valid as more are added.
  objects_.push_back(std::make_unique<MemoryObject>(std::move(name), std::move(tags), events));
  return *objects_.back();
}

MemoryObject* MemoryScene::Get(std::string_view name) {
  // If two objects share a name, the one added first is found.
  for (auto& object : objects_) {
    if (object->Name() == name) return object.get();
  }
  return nullptr;
}

const std::string& MemoryScene::Text(std::string_view name) {
  MemoryObject* object = Get(name);
  if (object == nullptr || object->label == nullptr) {
    // Throws, so a misspelled name in a test does not pass for an empty text.
    throw std::logic_error("no label on " + std::string(name));
  }
  return object->label->text;
}

std::vector<ScreenObject*> MemoryScene::FindAllByTag(std::string_view tag) {
  std::vector<ScreenObject*> found;
  for (auto& object : objects_) {
    if (object->HasTag(tag)) found.push_back(object.get());
  }
  return found;
}

std::int32_t ScriptedRandom::Range(std::int32_t min, std::int32_t max) {
  ranges.emplace_back(min, max);
  // Gives `min` once the script is used up. Scripted numbers are not checked against the range, so
  // a test can supply one outside it.
  if (numbers_.empty()) return min;
  const std::int32_t next = numbers_.front();
  numbers_.pop_front();
  return next;
}

void MemoryLocalisation::SetLanguage(std::string_view language) {
  languages.emplace_back(language);
  // An exact comparison: any other text selects the English captions.
  inFrench = language == names::kFrench;
}

std::string_view MemoryLocalisation::Caption(const CaptionKey& key) {
  const auto found = captions.find(key.source);
  // A text without an entry comes back as it is, in either language.
  if (found == captions.end()) return key.source;
  return inFrench ? found->second.french : found->second.english;
}

void MemoryAdvertising::Initialise(std::string_view applicationId) {
  calls.push_back("initialise " + std::string(applicationId));
}

BannerSize MemoryAdvertising::AnchoredAdaptiveSize(Orientation orientation) {
  calls.push_back(orientation == Orientation::Landscape ? "size landscape" : "size portrait");
  return size;
}

namespace {

class MemoryBanner : public Banner {
 public:
  explicit MemoryBanner(std::vector<std::string>& calls) : calls_(&calls) {}
  void Load(const AdRequest&) override { calls_->push_back("load"); }
  void Show() override { calls_->push_back("show"); }

 private:
  // Borrowed from the advertising object, which must outlive the banner.
  std::vector<std::string>* calls_;
};

}  // namespace

std::unique_ptr<Banner> MemoryAdvertising::CreateBanner(std::string_view unitId,
                                                        BannerSize bannerSize,
                                                        BannerPosition position) {
  calls.push_back("create " + std::string(unitId) + " " + std::to_string(bannerSize.width) + "x" +
                  std::to_string(bannerSize.height) +
                  (position == BannerPosition::Bottom ? " bottom" : " top"));
  // The call is recorded first, so a refused banner still leaves its "create" line.
  if (!makesBanners) return nullptr;
  return std::make_unique<MemoryBanner>(calls);
}

AdRequest MemoryAdvertising::BuildRequest() {
  calls.push_back("request");
  return {};
}

}  // namespace muse::testing
