/*
 * Owns the components, connects them to each other and to the screen, and forwards the screen's
 * operations to them. Run goes through wiring, creation and start-up in that order, since each
 * phase relies on pointers or data set by the one before. Afterwards most operations are a single
 * call to the store, the navigation, the themes or the session. Operations that name a label first
 * turn it into a Field, and those that name a kept position first look the result up.
 */
#include "host/Host.h"

#include <utility>

#include "generation/Field.h"
#include "screen/AnimationController.h"
#include "screen/Scene.h"
#include "screen/ScreenNames.h"
#include "screen/ScreenObject.h"

namespace muse {
namespace {

ScreenObject* Find(Scene* scene, std::string_view name) {
  return scene != nullptr ? scene->FindByName(name) : nullptr;
}

// A missing scene, a missing object and an object without a label all end as null, so Wire needs
// no checks of its own.
TextLabel* LabelOf(Scene* scene, std::string_view name) {
  ScreenObject* object = Find(scene, name);
  return object != nullptr ? object->Label() : nullptr;
}

AnimationController* AnimatorOf(Scene* scene, std::string_view name) {
  ScreenObject* object = Find(scene, name);
  return object != nullptr ? object->Animator() : nullptr;
}

}  // namespace

Host::Host(HostServices services, ThemePalette palette, AdSettings adSettings,
           std::string linkAddress)
    : services_(services), linkAddress_(std::move(linkAddress)), faults_(services.log) {
  themes.ColorList = std::move(palette.main);
  themes.GlowColorList = std::move(palette.glow);
  ads.applicationId = std::move(adSettings.applicationId);
  ads.bannerUnitId = std::move(adSettings.bannerUnitId);
}

void Host::Run() {
  Wire();
  RunCreation();
  RunStartUp();
}

// A name the screen lacks leaves its reference empty; the component that needs it
// reports the fault when it is used.
void Host::Wire() {
  Scene* scene = services_.scene;
  // Wiring goes on without a scene: the lookups give null, while the links between components and
  // to the other services are still set.
  if (scene == nullptr) faults_.Report("the host has no scene: nothing can be shown");

  // The components hold the addresses of this host's own members, which is why the host can be
  // neither copied nor assigned and must outlive their use.
  store.Generator = &generator;
  store.french_flag = Find(scene, names::kFrenchFlag);
  store.english_flag = Find(scene, names::kEnglishFlag);
  store.Rotator = AnimatorOf(scene, names::kRotator);
  store.localisation = services_.localisation;
  store.faults = &faults_;

  generator.NavigationManager = &navigation;
  generator.NPCGenerator = &store;
  // The table gives both the member to fill and the name to look up, so a field added there is
  // wired without a new line here.
  for (const FieldInfo& field : kFieldTable) generator.*field.shownIn = LabelOf(scene, field.label);
  generator.random = services_.random;
  generator.faults = &faults_;
  // NavigationManager::OnStart finds the generator through this screen object, so without the
  // attachment the first generation is reported as impossible.
  if (ScreenObject* holder = Find(scene, names::kGenerator)) holder->AttachGenerator(generator);

  navigation.NPCPanel = Find(scene, names::kNPCPanel);
  navigation.MagicalPanel = Find(scene, names::kMagicalPanel);
  navigation.PlacePanel = Find(scene, names::kPlacePanel);
  navigation.scene = scene;
  navigation.log = services_.log;
  navigation.faults = &faults_;

  themes.Generator = &generator;
  themes.faults = &faults_;

  ads.package = services_.advertising;
  ads.log = services_.log;
  ads.faults = &faults_;

  session.generator = &generator;
  session.clipboard = services_.clipboard;
  session.localisation = services_.localisation;
  for (const FieldInfo& field : kFieldTable) {
    // The field's enum value is the array index, so rowAnimators needs a slot for every value the
    // table uses.
    session.rowAnimators[static_cast<std::size_t>(field.field)] = AnimatorOf(scene, field.row);
  }
  session.copyConfirmation = AnimatorOf(scene, names::kCopyConfirmation);
  session.faults = &faults_;
  session.kept.storage = services_.storage;
  session.kept.notice = AnimatorOf(scene, names::kNotice);
  session.kept.faults = &faults_;
}

void Host::RunCreation() {
  // Both steps take the scene by reference, so they are skipped when there is none; the
  // generator's list of glow objects then stays empty.
  if (services_.scene == nullptr) return;
  generator.OnCreate(*services_.scene);
  themes.OnCreate(*services_.scene);
}

// The store fills its tables before the navigation's first draw needs them.
void Host::RunStartUp() {
  store.OnStart();
  navigation.OnStart();
  session.OnStart();
  // Loading takes the store, so it comes after the store's own start-up.
  session.kept.Load(store);
  ads.OnStart();
}

void Host::ShowNPCPanel() { navigation.ShowNPCPanel(); }
void Host::ShowMagicalPanel() { navigation.ShowMagicalPanel(); }
void Host::ShowPlacePanel() { navigation.ShowPlacePanel(); }
void Host::Generate() { session.Generate(); }
void Host::SwitchLanguage() { store.SwitchLanguage(); }
void Host::Red() { themes.Red(); }
void Host::Blue() { themes.Blue(); }
void Host::Green() { themes.Green(); }

void Host::Redraw(std::string_view label) {
  // RowField has already reported an unknown label, so an empty result simply ends the call.
  if (const std::optional<Field> field = RowField(label)) session.Redraw(*field);
}

void Host::Back() { session.Back(); }
void Host::Forward() { session.Forward(); }
void Host::Copy() { session.Copy(); }
bool Host::CanGoBack() const { return session.CanGoBack(); }
bool Host::CanGoForward() const { return session.CanGoForward(); }

void Host::ToggleLock(std::string_view label) {
  if (const std::optional<Field> field = RowField(label)) session.ToggleLock(*field);
}

bool Host::Locked(std::string_view label) const {
  // This query uses FieldOfLabel directly rather than RowField: an unknown label answers false and
  // leaves no report.
  const std::optional<Field> field = FieldOfLabel(label);
  return field && session.Locked(*field);
}

void Host::Keep() { session.Keep(); }
std::size_t Host::KeptCount() const { return session.kept.Results().Size(); }

std::string_view Host::KeptText(std::size_t position) {
  const CardResult* result = session.kept.Results().At(position);
  // A position with no result gives an empty view rather than a fault.
  return result != nullptr ? session.TextOf(*result) : std::string_view();
}

void Host::OpenKept(std::size_t position) {
  const CardResult* result = session.kept.Results().At(position);
  if (result == nullptr) return;
  // The card is copied before Open runs, so choosing the panel does not depend on the pointer into
  // the kept results still being valid afterwards. The panel changes only if Open succeeds.
  const Card card = result->card;
  if (session.Open(*result)) ShowCard(card);
}

void Host::CopyKept(std::size_t position) { session.CopyKept(position); }
void Host::RemoveKept(std::size_t position) { session.kept.Remove(position); }

std::string_view Host::ShareLink() {
  const std::optional<CardResult> current = session.Current();
  // An empty view stands for either reason there is no link: no address was given, or the session
  // has no current result.
  return CanShare() && current ? session.LinkTo(*current, linkAddress_) : std::string_view();
}

std::string_view Host::KeptLink(std::size_t position) {
  const CardResult* result = session.kept.Results().At(position);
  return CanShare() && result != nullptr ? session.LinkTo(*result, linkAddress_)
                                         : std::string_view();
}

void Host::CopyShareLink() {
  const std::optional<CardResult> current = session.Current();
  // Without an address or a current result, CopyLink is not called.
  if (CanShare() && current) session.CopyLink(*current, linkAddress_);
}

void Host::CopyKeptLink(std::size_t position) {
  const CardResult* result = session.kept.Results().At(position);
  if (CanShare() && result != nullptr) session.CopyLink(*result, linkAddress_);
}

void Host::OpenLink(std::string_view link) {
  const LinkReading reading = session.OpenLink(link);
  if (reading.outcome == ReadOutcome::Read) {
    // The card comes from the link itself, so the panel can differ from the one that was open.
    ShowCard(reading.shared.result.card);
  } else {
    session.kept.Notify(names::kLinkUnreadableTrigger);
  }
}

std::optional<Field> Host::RowField(std::string_view label) {
  const std::optional<Field> field = FieldOfLabel(label);
  // The report is made here once for the operations that change a row; callers only test for an
  // empty value.
  if (!field) faults_.Report("no result row shows a label named \"" + std::string(label) + "\"");
  return field;
}

// Going through the navigation also updates its category, so the next Generator::Generate renews
// the card now on screen.
void Host::ShowCard(Card card) {
  switch (card) {
    case Card::Character:
      navigation.ShowNPCPanel();
      break;
    case Card::Item:
      navigation.ShowMagicalPanel();
      break;
    case Card::Place:
      navigation.ShowPlacePanel();
      break;
  }
}

}  // namespace muse
