#include "generation/ResultText.h"
#include "screen/FaultLog.h"
#include "screen/Localisation.h"
#include "session/Session.h"

namespace muse {

std::string_view Session::CopyText() {
  copy_.clear();
  if (!Wired("nothing to copy")) return copy_;
  const auto card = OpenCard();
  if (!card) return copy_;
  if (localisation == nullptr) {
    Report(faults, "Session.localisation is not wired: copied lines have no captions");
  }
  const bool french = IsFrench(generator->NPCGenerator->language);
  for (const FieldInfo& field : kFieldTable) {
    if (field.card != *card) continue;
    const auto text = FieldText(field, *generator, text_);
    if (!text) continue;
    const bool captioned = field.caption && localisation != nullptr;
    AppendLine(captioned ? localisation->Caption(*field.caption) : std::string_view(), *text,
               french);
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
