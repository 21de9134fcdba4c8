/*
 * Starts the core over a window's items, passes QML calls to the host and sends change signals
 * back. `start` has to come first, since without a host the controls leave the core alone. Simple
 * operations travel as member pointers through `Run`, `Step`, `Show` or `OnKept`, which differ in
 * what they signal or announce afterwards; bindings then read the new state through the getters.
 * The chosen random source and link address are shared by the bridges of the process and read
 * during `start`.
 */
#include "host/Bridge.h"

#include <QColor>
#include <string>

#include "AdIdentifiers.h"
#include "LinkAddress.h"
#include "generation/Field.h"
#include "host/Host.h"
#include "host/QmlScene.h"
#include "host/StandInAdvertising.h"
#include "session/CaptionSeparator.h"

namespace muse::app {
namespace {

std::vector<Color> ToColors(const QVariantList& list) {
  std::vector<Color> colors;
  colors.reserve(static_cast<std::size_t>(list.size()));
  for (const QVariant& value : list) {
    const QColor color = value.value<QColor>();
    // An entry that is no colour reads as opaque black and still takes its place in the list.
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

QString& ChosenAddress() {
  static QString address;
  return address;
}

}  // namespace

Bridge::Bridge(QQmlEngine* engine) : localisation_(engine) {}

Bridge::~Bridge() = default;

Bridge* Bridge::create(QQmlEngine* engine, QJSEngine*) { return new Bridge(engine); }

void Bridge::drawFrom(RandomSource* source) { ChosenSource() = source; }

void Bridge::linkAfter(const QString& address) { ChosenAddress() = address; }

void Bridge::start(QQuickWindow* window, const QVariantList& mainColors,
                   const QVariantList& glowColors, const QString& link) {
  // A null window leaves `host_` unset, so a later call can still start the core.
  if (host_ || window == nullptr) return;
  scene_ = std::make_unique<QmlScene>(window->contentItem(), &log_);
  advertising_ = std::make_unique<StandInAdvertising>(scene_->FindItem("BannerSlot"));
  storage_ = std::make_unique<QtKeptStorage>(QtKeptStorage::DefaultPath());
  RandomSource* random = ChosenSource() != nullptr ? ChosenSource() : &random_;
  // The host gets plain pointers to these services. `host_` is declared last in the class, so it
  // is destroyed before the members they point to; keep that order.
  HostServices services{scene_.get(),       random,      &log_,         &localisation_,
                        advertising_.get(), &clipboard_, storage_.get()};
  host_ = std::make_unique<Host>(
      services, ThemePalette{ToColors(mainColors), ToColors(glowColors)},
      AdSettings{kAdApplicationId, kAdBannerUnitId},
      ChosenAddress().isEmpty() ? std::string(kLinkAddress) : ChosenAddress().toStdString());
  host_->Run();
  // Opened after `Run`, so the link acts on a core that has started, and before the signals, so
  // QML reads the result of both.
  if (!link.isEmpty()) host_->OpenLink(link.toStdString());
  emit started();
  emit languageChanged();
  Changed();
  // With a threaded render loop `frameSwapped` comes from the render thread, so the queued
  // connection brings the call back to the bridge's thread. The single-shot flag ends the
  // connection after one frame.
  connect(
      window, &QQuickWindow::frameSwapped, this, [this] { scene_->MakeLaterItems(); },
      static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

QString Bridge::category() const {
  return host_ ? QString::fromStdString(host_->navigation.category) : QString();
}

void Bridge::Run(void (Host::*operation)()) {
  // std::unique_ptr has no `->*` operator, hence the raw pointer.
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

void Bridge::Show(void (Host::*operation)(), bool moves) {
  // `Step` returns quietly without a host, but the text below needs one, so the check is made here
  // too.
  if (!host_) return;
  Step(operation);
  if (!moves) return;
  // The copy's lines, read as sentences.
  announce(QString::fromUtf8(host_->session.CopyText())
               .replace(QLatin1Char('\n'), QStringLiteral(". ")));
}

void Bridge::generate() { Show(&Host::Generate, true); }
void Bridge::switchLanguage() {
  Run(&Host::SwitchLanguage);
  emit languageChanged();
  // No entry was added or removed, but the kept texts are read in the current language and have to
  // be fetched again.
  emit keptChanged();
}
void Bridge::red() { Run(&Host::Red); }
void Bridge::blue() { Run(&Host::Blue); }
void Bridge::green() { Run(&Host::Green); }

void Bridge::redraw(const QString& label) {
  if (!host_) return;
  host_->Redraw(label.toStdString());
  // Sent whatever the host made of the label.
  emit historyChanged();
}

// `canGoBack()` is evaluated before the host moves. Going from the second result to the first, it
// is true here and the result is announced; asked afterwards it would be false.
void Bridge::back() { Show(&Host::Back, canGoBack()); }
void Bridge::forward() { Show(&Host::Forward, canGoForward()); }
void Bridge::copy() { Run(&Host::Copy); }
// The announcer is among the items made after the first frame.
void Bridge::announce(const QString& text) {
  // Done before the signal, so the announcer exists to receive it even ahead of the first frame.
  // This runs at each announcement, so `MakeLaterItems` has to bear repeated calls.
  if (scene_) scene_->MakeLaterItems();
  emit announced(text);
}
bool Bridge::canGoBack() const { return host_ && host_->CanGoBack(); }
bool Bridge::canGoForward() const { return host_ && host_->CanGoForward(); }

void Bridge::toggleLock(const QString& label) {
  if (!host_) return;
  host_->ToggleLock(label.toStdString());
  emit locksChanged();
}

void Bridge::keep() {
  if (!host_) return;
  host_->Keep();
  emit keptChanged();
}

void Bridge::OnKept(void (Host::*operation)(std::size_t), int position) {
  // QML passes a signed int; cast to std::size_t, -1 would become the largest index.
  if (!host_ || position < 0) return;
  (host_.get()->*operation)(static_cast<std::size_t>(position));
  emit keptChanged();
}

void Bridge::openKept(int position) {
  if (!host_ || position < 0) return;
  host_->OpenKept(static_cast<std::size_t>(position));
  // Opening a kept result may change the category and the history as well as the list, so `OnKept`
  // would signal too little.
  Changed();
}

void Bridge::copyKept(int position) { OnKept(&Host::CopyKept, position); }
void Bridge::shareKept(int position) { OnKept(&Host::CopyKeptLink, position); }
void Bridge::removeKept(int position) { OnKept(&Host::RemoveKept, position); }
void Bridge::share() { Run(&Host::CopyShareLink); }

void Bridge::Changed() {
  emit categoryChanged();
  emit historyChanged();
  emit keptChanged();
}

QStringList Bridge::locked() const {
  QStringList labels;
  if (!host_) return labels;
  // Labels come out in the order of the table, not in the order they were locked.
  for (const FieldInfo& field : kFieldTable) {
    if (host_->Locked(field.label)) labels.append(QString::fromUtf8(field.label));
  }
  return labels;
}

QStringList Bridge::kept() const {
  QStringList texts;
  if (!host_) return texts;
  // The index here is the `position` that the kept operations take, so no entry may be skipped or
  // reordered.
  for (std::size_t i = 0; i < host_->KeptCount(); ++i) {
    const std::string_view text = host_->KeptText(i);
    // A string_view need not end in a null character, so its size is passed along.
    texts.append(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }
  return texts;
}

bool Bridge::canShare() const { return host_ && host_->CanShare(); }

QString Bridge::captionSeparator() const {
  // Without a host the condition is false, so the separator for languages other than French is
  // used.
  const std::string_view separator = CaptionSeparator(host_ && IsFrench(host_->store.language));
  return QString::fromUtf8(separator.data(), static_cast<qsizetype>(separator.size()));
}

}  // namespace muse::app
