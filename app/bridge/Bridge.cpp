/*
 * Connects the QML screen to the core. `start` builds the scene and the advertising, then the host
 * that uses them; before it, the controls reach no core. Operations that may move the history go
 * through `Step`, which signals afterwards, while colours, language and copying call the host
 * directly. QML then reads the new state back through the getters.
 */
#include "bridge/Bridge.h"

#include <QColor>

#include "AdIdentifiers.h"
#include "adapters/QmlScene.h"
#include "ads/StandInAdvertising.h"
#include "host/Host.h"
#include "generation/Field.h"

namespace muse::app {
namespace {

std::vector<Color> ToColors(const QVariantList& list) {
  std::vector<Color> colors;
  colors.reserve(static_cast<std::size_t>(list.size()));
  for (const QVariant& value : list) {
    // A value that holds no colour becomes an invalid QColor, whose channels read as opaque black,
    // so the list keeps its length.
    const QColor color = value.value<QColor>();
    colors.push_back(
        {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
         static_cast<std::uint8_t>(color.blue()), static_cast<std::uint8_t>(color.alpha())});
  }
  return colors;
}

// Returns a reference to the pointer itself, so `drawFrom` can set what `start` reads. The source
// is not owned here and has to outlive its use.
RandomSource*& ChosenSource() {
  static RandomSource* source = nullptr;
  return source;
}

}  // namespace

Bridge::Bridge(QQmlEngine* engine) : localisation_(engine) {}

// Defined here, where the classes that the header only declares are complete, as std::unique_ptr
// needs to delete them.
Bridge::~Bridge() = default;

Bridge* Bridge::create(QQmlEngine* engine, QJSEngine*) { return new Bridge(engine); }

void Bridge::drawFrom(RandomSource* source) { ChosenSource() = source; }

void Bridge::start(QQuickWindow* window, const QVariantList& mainColors,
                   const QVariantList& glowColors) {
  // `host_` also marks that the start has happened. A null window leaves it unset, so a later call
  // can still start the core.
  if (host_ || window == nullptr) return;
  scene_ = std::make_unique<QmlScene>(window->contentItem());
  advertising_ = std::make_unique<StandInAdvertising>(scene_->FindItem("BannerSlot"));
  RandomSource* random = ChosenSource() != nullptr ? ChosenSource() : &random_;
  HostServices services{scene_.get(),       random,     &log_, &localisation_,
                        advertising_.get(), &clipboard_};
  host_ = std::make_unique<Host>(services, ThemePalette{ToColors(mainColors), ToColors(glowColors)},
                                 AdSettings{kAdApplicationId, kAdBannerUnitId});
  host_->Run();
  // Sent after `Run`, so bindings read the state that start-up left.
  emit categoryChanged();
  emit historyChanged();
}

QString Bridge::category() const {
  return host_ ? QString::fromStdString(host_->navigation.category) : QString();
}

// Signals even if the operation moved nothing; without a host it does neither.
template <class Operation>
void Bridge::Step(Operation operation) {
  if (!host_) return;
  operation(*host_);
  emit historyChanged();
}

void Bridge::showNPCPanel() {
  Step([](Host& host) { host.navigation.ShowNPCPanel(); });
  emit categoryChanged();
}

void Bridge::showMagicalPanel() {
  Step([](Host& host) { host.navigation.ShowMagicalPanel(); });
  emit categoryChanged();
}

void Bridge::showPlacePanel() {
  Step([](Host& host) { host.navigation.ShowPlacePanel(); });
  emit categoryChanged();
}

void Bridge::generate() {
  Step([](Host& host) { host.session.Generate(); });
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

void Bridge::redraw(const QString& label) {
  // The label is resolved before the host is checked, so an unknown one is logged even before
  // `start`.
  const std::optional<Field> field = FieldOfLabel(label.toStdString());
  if (!field) {
    qWarning("no result row shows a label named \"%s\"", qPrintable(label));
    return;
  }
  Step([field](Host& host) { host.session.Redraw(*field); });
}

void Bridge::back() {
  Step([](Host& host) { host.session.Back(); });
}

void Bridge::forward() {
  Step([](Host& host) { host.session.Forward(); });
}

void Bridge::copy() {
  if (host_) host_->session.Copy();
}

bool Bridge::canGoBack() const { return host_ && host_->session.CanGoBack(); }

bool Bridge::canGoForward() const { return host_ && host_->session.CanGoForward(); }

}  // namespace muse::app
