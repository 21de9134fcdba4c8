#include "host/Bridge.h"

#include <QColor>
#include <string>

#include "AdIdentifiers.h"
#include "host/Host.h"
#include "host/QmlScene.h"
#include "host/StandInAdvertising.h"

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
  HostServices services{scene_.get(),       random,     &log_, &localisation_,
                        advertising_.get(), &clipboard_};
  host_ = std::make_unique<Host>(services, ThemePalette{ToColors(mainColors), ToColors(glowColors)},
                                 AdSettings{kAdApplicationId, kAdBannerUnitId});
  host_->Run();
  emit categoryChanged();
  emit historyChanged();
}

QString Bridge::category() const {
  return host_ ? QString::fromStdString(host_->navigation.category) : QString();
}

void Bridge::Run(void (Host::*operation)()) {
  if (host_) (host_.get()->*operation)();
}

void Bridge::Step(void (Host::*operation)()) {
  if (!host_) return;
  (host_.get()->*operation)();
  emit historyChanged();
}

void Bridge::showNPCPanel() {
  Step(&Host::ShowNPCPanel);
  emit categoryChanged();
}

void Bridge::showMagicalPanel() {
  Step(&Host::ShowMagicalPanel);
  emit categoryChanged();
}

void Bridge::showPlacePanel() {
  Step(&Host::ShowPlacePanel);
  emit categoryChanged();
}

void Bridge::Show(void (Host::*operation)(), bool always) {
  if (!host_) return;
  const std::string before(host_->session.CopyText());
  Step(operation);
  const std::string_view after = host_->session.CopyText();
  if (!always && after == before) return;
  // The copy's lines, read as sentences.
  emit announced(QString::fromUtf8(after).replace(QLatin1Char('\n'), QStringLiteral(". ")));
}

void Bridge::generate() { Show(&Host::Generate, true); }
void Bridge::switchLanguage() { Run(&Host::SwitchLanguage); }
void Bridge::red() { Run(&Host::Red); }
void Bridge::blue() { Run(&Host::Blue); }
void Bridge::green() { Run(&Host::Green); }

void Bridge::redraw(const QString& label) {
  if (!host_) return;
  host_->Redraw(label.toStdString());
  emit historyChanged();
}

void Bridge::back() { Show(&Host::Back, false); }
void Bridge::forward() { Show(&Host::Forward, false); }
void Bridge::copy() { Run(&Host::Copy); }
void Bridge::announce(const QString& text) { emit announced(text); }
bool Bridge::canGoBack() const { return host_ && host_->CanGoBack(); }
bool Bridge::canGoForward() const { return host_ && host_->CanGoForward(); }

}  // namespace muse::app
