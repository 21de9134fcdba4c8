#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "session/Results.h"
#include "session/TextFormat.h"

namespace muse {

class NPCGenerator;

// A result as a link carries it: its card, its indices and the language it was shown in.
struct SharedResult {
  CardResult result;
  // "en" or "fr".
  std::string_view language = "en";

  friend bool operator==(const SharedResult&, const SharedResult&) = default;
};

// A link is the web app's address, then a fragment of the format's version, the card's
// category, the language and the indices, none of which a browser escapes:
//   https://example.org/muse/#v1/NPC/en/12-10-48-2-3-1-1-0
inline constexpr std::int32_t kLinkVersion = 1;

// Writes the link to `shared` after `address`, which has no fragment, into `link`, whose
// buffer the next call reuses.
void WriteLink(std::string_view address, const SharedResult& shared, std::string& link);

struct LinkReading {
  ReadOutcome outcome = ReadOutcome::Malformed;
  // What the link holds, when `outcome` is `Read`.
  SharedResult shared;
};

// Reads what follows the first '#' of `link`, whatever address comes before it, so that a link
// made on one copy of the web app opens on any other, and in the app; its indices must fit
// `store`'s tables. A text without a '#' is malformed.
LinkReading ReadLink(std::string_view link, const NPCGenerator& store);

}  // namespace muse
