/*
 * Writes a result as the fragment of a link and reads it back, part by part in the same order.
 * Unlike the stored list, a link is read without skipping spaces. Each early `return {}` means
 * malformed, the default outcome of `LinkReading`.
 */
#include "session/Link.h"

#include "content/Records.h"

namespace muse {

void WriteLink(std::string_view address, const SharedResult& shared, std::string& link) {
  link.assign(address);
  link.append("#v");
  AppendNumber(link, kLinkVersion);
  link.push_back('/');
  link.append(CategoryOf(shared.result.card));
  link.push_back('/');
  link.append(IsFrench(shared.language) ? "fr" : "en");
  link.push_back('/');
  for (std::size_t place = 0; place < IndexCount(shared.result.card); ++place) {
    // The dash stands only between indices: 1 and 4 give "1-4".
    if (place > 0) link.push_back('-');
    AppendNumber(link, shared.result.indices[place]);
  }
}

LinkReading ReadLink(std::string_view link, const NPCGenerator& store) {
  const std::size_t hash = link.find('#');
  if (hash == std::string_view::npos) return {};
  TextReader reader(link.substr(hash + 1));
  if (!reader.Take("v")) return {};
  const auto version = reader.Digits();
  if (!version) return {};
  if (version->tooLarge || version->value != kLinkVersion) {
    return {ReadOutcome::UnknownVersion, {}};
  }
  if (!reader.Take("/")) return {};
  const auto card = CardOfCategory(reader.Word());
  if (!card || !reader.Take("/")) return {};
  // The language is set from literals, not from the word read, so that the reading does not point
  // into `link`.
  LinkReading reading{ReadOutcome::Read, {{*card, {}}, "en"}};
  const std::string_view language = reader.Word();
  if (language == "fr") {
    reading.shared.language = "fr";
  } else if (language != "en") {
    return {};
  }
  if (!reader.Take("/")) return {};
  bool tooLarge = false;
  for (std::size_t place = 0; place < IndexCount(*card); ++place) {
    if (place > 0 && !reader.Take("-")) return {};
    const auto number = reader.Digits();
    if (!number) return {};
    reading.shared.result.indices[place] = number->value;
    // The loop goes on, so that a link that is also malformed is reported as that.
    tooLarge = tooLarge || number->tooLarge;
  }
  // An index too many, or any other text after the last one, makes the link malformed.
  if (!reader.AtEnd()) return {};
  if (tooLarge || !Fits(store, reading.shared.result)) return {ReadOutcome::OutOfRange, {}};
  return reading;
}

}  // namespace muse
