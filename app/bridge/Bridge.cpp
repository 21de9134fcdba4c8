#include "bridge/Bridge.h"

#include <QColor>

#include "AdIdentifiers.h"
#include "adapters/QmlScene.h"
#include "ads/StandInAdvertising.h"
#include "host/Host.h"

namespace muse::app {
namespace {

std::vector<Color> ToColors(const QVariantList& list) {
  std::vector<Color> colors;
  colors.reserve(static_cast<std::size_t>(list.size()));
  for (const QVariant& value : list) {
    const QColor color = value.value<QColor>();
    colors.push_back(
        {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
         static_cast<std::uint8_t>(color.blue()), static_cast<std::uint8_t>(color.alpha())});
  }
  return colors;
}

RandomSource*& ChosenSource() {
  static RandomSource* source = nullptr;
  return source;
}

}  // namespace

Bridge::Bridge(QQmlEngine* engine) : localisation_(engine) {}

Bridge::~Bridge() = default;

Bridge* Bridge::create(QQmlEngine* engine, QJSEngine*) { return new Bridge(engine); }

void Bridge::drawFrom(RandomSource* source) { ChosenSource() = source; }

void Bridge::start(QQuickWindow* window, const QVariantList& mainColors,
                   const QVariantList& glowColors) {
  if (host_ || window == nullptr) return;
  scene_ = std::make_unique<QmlScene>(window->contentItem());
  advertising_ = std::make_unique<StandInAdvertising>(scene_->FindItem("BannerSlot"));
  RandomSource* random = ChosenSource() != nullptr ? ChosenSource() : &random_;
  HostServices services{scene_.get(), random, &log_, &localisation_, advertising_.get()};
  host_ = std::make_unique<Host>(services, ThemePalette{ToColors(mainColors), ToColors(glowColors)},
                                 AdSettings{kAdApplicationId, kAdBannerUnitId});
  host_->Run();
  emit categoryChanged();
}

QString Bridge::category() const {
  return host_ ? QString::fromStdString(host_->navigation.category) : QString();
}

void Bridge::showNPCPanel() {
  if (!host_) return;
  host_->navigation.ShowNPCPanel();
  emit categoryChanged();
}

void Bridge::showMagicalPanel() {
  if (!host_) return;
  host_->navigation.ShowMagicalPanel();
  emit categoryChanged();
}

void Bridge::showPlacePanel() {
  if (!host_) return;
  host_->navigation.ShowPlacePanel();
  emit categoryChanged();
}

void Bridge::generate() {
  if (host_) host_->generator.Generate();
}

void Bridge::switchLanguage() {
  if (host_) host_->store.SwitchLanguage();
}

void Bridge::red() {
  if (host_) host_->themes.Red();
}

void Bridge::blue() {
  if (host_) host_->themes.Blue();
}

void Bridge::green() {
  if (host_) host_->themes.Green();
}

}  // namespace muse::app
