#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "session/KeptResults.h"
#include "session/TextFormat.h"

namespace muse {

class NPCGenerator;

// The kept results as the device stores them: one JSON document holding the format's version
// and the entries, oldest first, each its card's category then its indices, never a text:
//   {"version":1,"kept":[
//   ["NPC",12,10,48,2,3,1,1,0],
//   ["magical",1,1]
//   ]}
inline constexpr std::int32_t kKeptVersion = 1;

// Writes `kept` into `text`, whose buffer the next call reuses.
void WriteKept(const KeptResults& kept, std::string& text);

// Reads `text` into `kept` when all of it reads and every entry fits `store`'s tables; any
// other outcome leaves `kept` as it was. Spaces and line breaks between the parts are allowed;
// more entries than a list holds is malformed.
ReadOutcome ReadKept(std::string_view text, const NPCGenerator& store, KeptResults& kept);

}  // namespace muse
