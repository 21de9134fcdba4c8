/*
 * Builds a name from syllables, or an item from a type and an ending, and writes it to a label.
 * The Show functions call the Compose functions, which return false for an index outside its list,
 * and report a fault instead of writing. The text is made in a buffer the caller owns, so its
 * capacity can be reused between calls.
 */
#include "generation/ResultText.h"

namespace muse {

bool ComposeName(const std::vector<std::string>& parts, std::int32_t first, std::int32_t second,
                 std::int32_t third, std::int32_t syllables, std::string& name) {
  // All three indices must be valid even when only two syllables are used. The test comes before
  // any write, so a failure leaves the name untouched; an empty list fails for every index.
  if (!InRange(first, parts.size()) || !InRange(second, parts.size()) ||
      !InRange(third, parts.size())) {
    return false;
  }
  name.assign(parts[static_cast<std::size_t>(first)]);
  name.append(parts[static_cast<std::size_t>(second)]);
  // Any count other than 2 appends the third part.
  if (syllables != 2) name.append(parts[static_cast<std::size_t>(third)]);
  // The empty syllable can come first; the name then starts with the next one, capitalised.
  if (!name.empty() && name.front() >= 'a' && name.front() <= 'z') {
    // Parts "", "ka" and "ro" with a count of 3 give "karo", which becomes "Karo". A first byte
    // outside a to z, such as that of an accented letter, is left alone.
    name.front() = static_cast<char>(name.front() - 'a' + 'A');
  }
  return true;
}

bool ComposeItem(const std::vector<ObjectType_data>& types, const std::vector<ObjectEnd_data>& ends,
                 std::int32_t type, std::int32_t end, std::string_view language,
                 std::string& item) {
  // With two types and three endings, type 1 and end 2 pass while end 3 fails and leaves the item
  // unchanged.
  if (!InRange(type, types.size()) || !InRange(end, ends.size())) return false;
  item.assign(InLanguage(types[static_cast<std::size_t>(type)], language));
  item.push_back(' ');
  item.append(InLanguage(ends[static_cast<std::size_t>(end)], language));
  return true;
}

void ShowName(FaultLog* faults, TextLabel* label, const std::vector<std::string>& parts,
              std::int32_t first, std::int32_t second, std::int32_t third, std::int32_t syllables,
              std::string& buffer) {
  // Composing comes before the label check, so an index fault is the one reported when the label
  // is missing too.
  if (!ComposeName(parts, first, second, third, syllables, buffer)) {
    Report(faults, "NamePart_List has no syllable to show in NPCname");
  } else if (label == nullptr) {
    Report(faults, "Generator.NPCname has no text label");
  } else {
    label->SetText(buffer);
  }
}

void ShowItem(FaultLog* faults, TextLabel* label, const std::vector<ObjectType_data>& types,
              const std::vector<ObjectEnd_data>& ends, std::int32_t type, std::int32_t end,
              std::string_view language, std::string& buffer) {
  if (label == nullptr) {
    Report(faults, "Generator.magical has no text label");
  } else if (!ComposeItem(types, ends, type, end, language, buffer)) {
    Report(faults, "ObjectType_List or ObjectEnd_List has no entry to show in magical");
  } else {
    label->SetText(buffer);
  }
}

}  // namespace muse
