#pragma once

#include <string_view>

// The names and tags by which the core finds the screen's objects.
namespace muse::names {

inline constexpr std::string_view kGenerator = "Generator";

inline constexpr std::string_view kNPCname = "NPCname";
inline constexpr std::string_view kAlignment = "alignment";
inline constexpr std::string_view kGoal = "goal";
inline constexpr std::string_view kHow = "how";
inline constexpr std::string_view kParticularity = "particularity";
inline constexpr std::string_view kMagical = "magical";
inline constexpr std::string_view kPlace = "place";

// The rows of the cards, which a tap redraws and which glow when redrawn.
inline constexpr std::string_view kNPCnameRow = "NPCnameRow";
inline constexpr std::string_view kAlignmentRow = "alignmentRow";
inline constexpr std::string_view kGoalRow = "goalRow";
inline constexpr std::string_view kHowRow = "howRow";
inline constexpr std::string_view kParticularityRow = "particularityRow";
inline constexpr std::string_view kMagicalRow = "magicalRow";
inline constexpr std::string_view kPlaceRow = "placeRow";

inline constexpr std::string_view kNPCPanel = "NPCPanel";
inline constexpr std::string_view kMagicalPanel = "MagicalPanel";
inline constexpr std::string_view kPlacePanel = "PlacePanel";

inline constexpr std::string_view kFrenchFlag = "french_flag";
inline constexpr std::string_view kEnglishFlag = "english_flag";
inline constexpr std::string_view kRotator = "Rotator";
inline constexpr std::string_view kCopyConfirmation = "CopyConfirmation";
// Shows one line at a time about the kept results and links.
inline constexpr std::string_view kNotice = "Notice";

inline constexpr std::string_view kGlowTag = "glow";
inline constexpr std::string_view kThemedTag = "themed";

inline constexpr std::string_view kGlowTrigger = "glow";
inline constexpr std::string_view kRotationTrigger = "rotation";
inline constexpr std::string_view kCopiedTrigger = "copied";
inline constexpr std::string_view kCopyFailedTrigger = "copyFailed";
inline constexpr std::string_view kLinkCopiedTrigger = "linkCopied";

// What the notice says: a result kept; kept, the oldest dropped to make room; storage refused
// a change, which did not happen; the stored list could not be read and was moved aside; a
// link could not be read.
inline constexpr std::string_view kKeptTrigger = "kept";
inline constexpr std::string_view kOldestDroppedTrigger = "oldestDropped";
inline constexpr std::string_view kStorageRefusedTrigger = "storageRefused";
inline constexpr std::string_view kKeptUnreadableTrigger = "keptUnreadable";
// Unreadable and left where it was, so that nothing can be kept without overwriting it.
inline constexpr std::string_view kKeptStuckTrigger = "keptStuck";
inline constexpr std::string_view kLinkUnreadableTrigger = "linkUnreadable";

inline constexpr std::string_view kEnglish = "English";
inline constexpr std::string_view kFrench = "French";

}  // namespace muse::names
