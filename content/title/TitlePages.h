#pragma once
// The page addresses the title screen opens: this game's store page (also the share link), the maker's
// games list, the privacy policy and the sibling games' store pages. Change them here.

namespace content {

inline constexpr const char* kRatePageUrl = "https://games.example.org/sandbox/store";
inline constexpr const char* kMoreGamesUrl = "https://games.example.org/games";
inline constexpr const char* kPrivacyPolicyUrl = "https://games.example.org/privacy";
inline constexpr const char* kBrimlowUrl = "https://games.example.org/brimlow/store";
inline constexpr const char* kSiblingGameUrls[2] = {"https://games.example.org/quorin/store",
                                                    "https://games.example.org/brimlow/store"};

}  // namespace content
