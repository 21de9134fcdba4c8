#include "generation/ResultText.h"
#include "session/Session.h"

namespace muse {
namespace {

// The captions of the copied lines, as the screen captions its rows.
struct Caption {
  std::string_view en;
  std::string_view fr;
};

Caption CaptionOf(Field field) {
  switch (field) {
    case Field::Alignment:
      return {"Alignment", "Alignement"};
    case Field::Goal:
      return {"Goal", "Objectif"};
    case Field::How:
      return {"How", "Moyen"};
    case Field::Particularity:
      return {"Particularity", "Particularité"};
    case Field::Magical:
      return {"Magic item", "Objet magique"};
    case Field::Place:
      return {"Place to visit", "Lieu à visiter"};
    case Field::Name:
      break;
  }
  return {};
}

}  // namespace

std::string_view Session::CopyText() {
  copy_.clear();
  if (!Wired("nothing to copy")) return copy_;
  const auto card = OpenCard();
  if (!card) return copy_;
  const bool french = IsFrench(generator->NPCGenerator->language);
  for (const FieldInfo& field : kFieldTable) {
    if (field.card != *card) continue;
    const auto text = FieldText(field, *generator, text_);
    const Caption caption = CaptionOf(field.field);
    if (text) AppendLine(french ? caption.fr : caption.en, *text, french);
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
