/*
 * Turns the kept results into their stored text and back. `WriteKept` walks the list from its last
 * position down to 0 and `ReadKept` hands the entries to `Keep` in text order, so a round trip
 * restores the same order. Reading goes left to right and returns the outcome of the first part
 * that fails.
 */
#include "session/KeptFormat.h"

namespace muse {
namespace {

// Reads `["NPC",12,…]`, its card's count of indices, into `entry`.
ReadOutcome ReadEntry(TextReader& reader, const NPCGenerator& store, CardResult& entry) {
  reader.SkipSpace();
  if (!reader.Take("[")) return ReadOutcome::Malformed;
  reader.SkipSpace();
  if (!reader.Take("\"")) return ReadOutcome::Malformed;
  const auto card = CardOfCategory(reader.Word());
  if (!card || !reader.Take("\"")) return ReadOutcome::Malformed;
  // Zeroes the places a shorter entry does not fill, since `Fits` refuses anything else there.
  entry = CardResult{*card, {}};
  bool tooLarge = false;
  for (std::size_t place = 0; place < IndexCount(*card); ++place) {
    reader.SkipSpace();
    if (!reader.Take(",")) return ReadOutcome::Malformed;
    reader.SkipSpace();
    const auto number = reader.Digits();
    if (!number) return ReadOutcome::Malformed;
    entry.indices[place] = number->value;
    // Remembered rather than returned at once, so that an entry also broken further on counts as
    // malformed, not out of range.
    tooLarge = tooLarge || number->tooLarge;
  }
  reader.SkipSpace();
  if (!reader.Take("]")) return ReadOutcome::Malformed;
  return tooLarge || !Fits(store, entry) ? ReadOutcome::OutOfRange : ReadOutcome::Read;
}

// Reads `"key":` with spaces around its parts.
bool ReadKey(TextReader& reader, std::string_view quotedKey) {
  reader.SkipSpace();
  if (!reader.Take(quotedKey)) return false;
  reader.SkipSpace();
  return reader.Take(":");
}

}  // namespace

void WriteKept(const KeptResults& kept, std::string& text) {
  text.assign("{\"version\":");
  AppendNumber(text, kKeptVersion);
  text.append(",\"kept\":[");
  // Three entries are written at positions 2, 1, 0; an empty list writes none.
  for (std::size_t position = kept.Size(); position-- > 0;) {
    const CardResult& entry = *kept.At(position);
    text.append("\n[\"");
    text.append(CategoryOf(entry.card));
    text.push_back('"');
    for (std::size_t place = 0; place < IndexCount(entry.card); ++place) {
      text.push_back(',');
      AppendNumber(text, entry.indices[place]);
    }
    // Position 0 comes last and takes no comma, after which the reader would expect another entry.
    text.append(position > 0 ? "]," : "]");
  }
  text.append("\n]}\n");
}

ReadOutcome ReadKept(std::string_view text, const NPCGenerator& store, KeptResults& kept) {
  TextReader reader(text);
  reader.SkipSpace();
  if (!reader.Take("{") || !ReadKey(reader, "\"version\"")) return ReadOutcome::Malformed;
  reader.SkipSpace();
  const auto version = reader.Digits();
  if (!version) return ReadOutcome::Malformed;
  // Judged before the rest is read, so that another version's different layout is not called
  // malformed.
  if (version->tooLarge || version->value != kKeptVersion) return ReadOutcome::UnknownVersion;
  reader.SkipSpace();
  if (!reader.Take(",") || !ReadKey(reader, "\"kept\"")) return ReadOutcome::Malformed;
  reader.SkipSpace();
  if (!reader.Take("[")) return ReadOutcome::Malformed;

  // Filled apart from `kept`, which is replaced only once the whole text has read.
  KeptResults read;
  std::size_t entries = 0;
  reader.SkipSpace();
  if (!reader.Take("]")) {
    do {
      CardResult entry;
      if (const ReadOutcome outcome = ReadEntry(reader, store, entry);
          outcome != ReadOutcome::Read) {
        return outcome;
      }
      // Counts the entries read, not `read.Size()`, which a repeated entry does not raise; the
      // 501st stops here, before `Keep` could drop the oldest.
      if (++entries > KeptResults::kCapacity) return ReadOutcome::Malformed;
      read.Keep(entry);  // oldest first, so each one read is the newest so far
      reader.SkipSpace();
    } while (reader.Take(","));
    if (!reader.Take("]")) return ReadOutcome::Malformed;
  }
  reader.SkipSpace();
  if (!reader.Take("}")) return ReadOutcome::Malformed;
  reader.SkipSpace();
  if (!reader.AtEnd()) return ReadOutcome::Malformed;
  kept = read;
  return ReadOutcome::Read;
}

}  // namespace muse
