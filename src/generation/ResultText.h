#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace muse {

class FaultLog;
class Generator;
struct FieldInfo;

// The text of `field` for the generator's selection, in its store's language, made in `buffer`
// where it has to be made; nothing when an index is outside its list. A name is its syllables
// with the first letter upper-cased; an item is its type, one space and its ending.
std::optional<std::string_view> FieldText(const FieldInfo& field, const Generator& generator,
                                          std::string& buffer);

// Writes `FieldText` into the field's label; a missing label or entry is reported instead.
void ShowField(const FieldInfo& field, const Generator& generator, FaultLog* faults,
               std::string& buffer);

}  // namespace muse
