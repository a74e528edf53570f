// Whether consent rules apply: the territory of the environment's locale, or the overriding setting.

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "engine_api/Consent.h"
#include "engine_api/Engine.h"
#include "engine_api/Settings.h"

namespace eng {

namespace consentrules {

// The EU member states, the other EEA members (Iceland, Liechtenstein, Norway) and the UK (its ISO
// code GB, and UK as some systems write it).
constexpr std::array<std::string_view, 33> kTerritories = {
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV", "LT",
    "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO", "GB", "UK", "EL"};

}  // namespace consentrules

std::string LocaleTerritory(const std::string& localeName) {
    // language[_TERRITORY][.codeset][@modifier], or language-TERRITORY.
    std::string_view name(localeName);
    name = name.substr(0, std::min(name.find('.'), name.find('@')));
    size_t sep = name.find_first_of("_-");
    if (sep == std::string_view::npos) return {};
    std::string_view territory = name.substr(sep + 1);
    if (territory.size() != 2 || !std::all_of(territory.begin(), territory.end(), [](char c) {
            return std::isalpha(static_cast<unsigned char>(c)) != 0;
        }))
        return {};
    std::string out(territory);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string EnvironmentTerritory() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (!value) continue;
        std::string territory = LocaleTerritory(value);
        if (!territory.empty()) return territory;
    }
    return {};
}

bool ConsentRulesApplyIn(const std::string& territory) {
    std::string code = territory;
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return std::find(consentrules::kTerritories.begin(), consentrules::kTerritories.end(), code) !=
           consentrules::kTerritories.end();
}

bool Consent::RulesApply() const {
    const Settings& s = engine_.settings();
    if (s.HasKey(kConsentRulesSetting)) return s.GetInt(kConsentRulesSetting, 0) != 0;
    return ConsentRulesApplyIn(EnvironmentTerritory());
}

}  // namespace eng
