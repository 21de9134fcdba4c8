#include "content/NPCGenerator.h"
#include "generation/ResultText.h"
#include "session/Session.h"

namespace muse {
namespace {

// The captions of the copied lines, as the screen captions its rows.
struct Caption {
  std::string_view en;
  std::string_view fr;
};

constexpr Caption kAlignment{"Alignment", "Alignement"};
constexpr Caption kGoal{"Goal", "Objectif"};
constexpr Caption kHow{"How", "Moyen"};
constexpr Caption kParticularity{"Particularity", "Particularité"};
constexpr Caption kMagical{"Magic item", "Objet magique"};
constexpr Caption kPlace{"Place to visit", "Lieu à visiter"};

template <class List>
std::string_view EntryOf(const List& list, std::int32_t index, bool french) {
  if (!InRange(index, list.size())) return {};
  const auto& entry = list[static_cast<std::size_t>(index)];
  return french ? entry.name_fr : entry.name_en;
}

}  // namespace

std::string_view Session::CopyText() {
  copy_.clear();
  if (!Wired("nothing to copy")) return copy_;
  const auto card = OpenCard();
  if (!card) return copy_;
  const Generator& g = *generator;
  const NPCGenerator& store = *g.NPCGenerator;
  const bool french = IsFrench(store.language);
  const auto line = [&](const Caption& caption, std::string_view text) {
    AppendLine(french ? caption.fr : caption.en, text, french);
  };
  switch (*card) {
    case Card::Character:
      if (ComposeName(store.NamePart_List, g.rand_name1, g.rand_name2, g.rand_name3, g.rand_syllab,
                      name_)) {
        AppendLine({}, name_, french);
      }
      line(kAlignment, EntryOf(store.Alignment_List, g.rand_align, french));
      line(kGoal, EntryOf(store.Goal_List, g.rand_goal, french));
      line(kHow, EntryOf(store.How_List, g.rand_how, french));
      line(kParticularity, EntryOf(store.Particularity_List, g.rand_particularity, french));
      break;
    case Card::Item:
      if (ComposeItem(store.ObjectType_List, store.ObjectEnd_List, g.rand_magicalType,
                      g.rand_magicalEnd, store.language, item_)) {
        line(kMagical, item_);
      }
      break;
    case Card::Place:
      line(kPlace, EntryOf(store.Place_List, g.rand_place1, french));
      break;
  }
  return copy_;
}

// One line, "Caption: text", or the text alone without a caption; French sets a no-break space
// before the colon. An empty text, which a table fault can leave, gives no line.
void Session::AppendLine(std::string_view caption, std::string_view text, bool french) {
  if (text.empty()) return;
  if (!copy_.empty()) copy_.push_back('\n');
  if (!caption.empty()) {
    copy_.append(caption);
    copy_.append(french ? "\u00a0: " : ": ");
  }
  copy_.append(text);
}

}  // namespace muse
