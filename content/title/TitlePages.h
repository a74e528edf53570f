#pragma once
// The page addresses the title screen opens: this game's store page (also the share link), the maker's
// games list, the privacy policy, the sibling games' store pages and the privacy pages the consent
// dialog lists. Change them here.

namespace content {

inline constexpr const char* kRatePageUrl = "https://games.example.org/sandbox/store";
inline constexpr const char* kMoreGamesUrl = "https://games.example.org/games";
inline constexpr const char* kPrivacyPolicyUrl = "https://games.example.org/privacy";
inline constexpr const char* kBrimlowUrl = "https://games.example.org/brimlow/store";
inline constexpr const char* kSiblingGameUrls[2] = {"https://games.example.org/quorin/store",
                                                    "https://games.example.org/brimlow/store"};

/// The consent dialog's privacy links: the partner services' pages, then the maker's own policy.
struct PrivacyLink {
    const char* caption;
    const char* url;
};
inline constexpr PrivacyLink kConsentPrivacyLinks[4] = {
    {"Ad network", "https://ads.example.org/privacy"},
    {"Ad measurement", "https://measure.example.org/privacy"},
    {"Game analytics", "https://analytics.example.org/privacy"},
    {"Our privacy policy", kPrivacyPolicyUrl},
};

}  // namespace content
