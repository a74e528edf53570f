// The consent layer's own rules: which locales make the rules apply, the setting that overrides them,
// and the answers' file across restarts, damaged files included.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine_api/Consent.h"
#include "engine_api/Engine.h"
#include "support/Fixture.h"

namespace consenttest {

// Checks how the consent layer decides whether its rules apply and how answers are kept. A locale
// string yields a territory, the territory decides, and an integer setting overrides the result in
// either direction. Answers are stored as name=answer lines in a file in the data directory, where
// a later engine on the same directory finds them.
TEST(Consent, LocaleTerritoryDecidesWhetherTheRulesApply) {
    struct Case {
        const char* locale;
        const char* territory;
        bool applies;
    };
    // The territory is the two letters after an underscore or hyphen, with any encoding or
    // modifier dropped. "en_USA" has three letters there, so it gives no territory and the rules
    // do not apply.
    const Case cases[] = {
        {"de_DE.UTF-8", "DE", true},
        {"fr_FR@euro", "FR", true},
        {"en_GB", "GB", true},
        {"nb-NO", "NO", true},
        {"el_GR.UTF-8", "GR", true},
        {"en_US.UTF-8", "US", false},
        {"de_CH.UTF-8", "CH", false},
        {"C.UTF-8", "", false},
        {"POSIX", "", false},
        {"de", "", false},
        {"", "", false},
        {"en_USA", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::LocaleTerritory(c.locale), c.territory) << c.locale;
        EXPECT_EQ(eng::ConsentRulesApplyIn(eng::LocaleTerritory(c.locale)), c.applies) << c.locale;
    }
}

TEST(Consent, SettingOverridesTheLocale) {
    eng::Engine e(testsupport::EngineOptionsFor());
    eng::Consent consent(e);
    bool fromLocale = eng::ConsentRulesApplyIn(eng::EnvironmentTerritory());
    // With no setting stored, the expected value is computed from the machine's own locale, so the
    // test holds wherever it runs.
    EXPECT_EQ(consent.RulesApply(), fromLocale);
    e.settings().SetInt(eng::kConsentRulesSetting, 1);
    EXPECT_TRUE(consent.RulesApply());
    e.settings().SetInt(eng::kConsentRulesSetting, 0);
    EXPECT_FALSE(consent.RulesApply());
}

TEST(Consent, AnswersSurviveARestartAndADamagedFileReadsAsUnanswered) {
    auto options = testsupport::EngineOptionsFor();
    auto file = std::filesystem::path(options.dataDir) / eng::kConsentFileName;
    {
        // The block ends this engine's life before the next one opens the same directory, which is
        // what stands for a restart.
        eng::Engine e(options);
        eng::Consent consent(e);
        EXPECT_EQ(consent.Status("Ads"), eng::ConsentStatus::Unanswered);
        EXPECT_TRUE(consent.SetStatus("Ads", eng::ConsentStatus::No));
        EXPECT_TRUE(consent.SetStatus("Other", eng::ConsentStatus::Yes));
    }
    {
        eng::Engine e(options);
        EXPECT_EQ(eng::Consent(e).Status("Ads"), eng::ConsentStatus::No);
        EXPECT_EQ(eng::Consent(e).Status("Other"), eng::ConsentStatus::Yes);
    }
    // A word cut short, an unknown answer, binary bytes, a line without a name and a line without
    // an answer.
    const char* damaged[] = {"Ads=ye", "Ads=maybe\n", "\x01\xff\xfe garbage", "=yes\n", "Ads\n"};
    for (const char* text : damaged) {
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before the engine starts.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        eng::Engine e(options);
        e.log().SetEcho(false);
        eng::Consent consent(e);
        EXPECT_EQ(consent.Status("Ads"), eng::ConsentStatus::Unanswered) << text;
        // Answering again writes a clean file.
        EXPECT_TRUE(consent.SetStatus("Ads", eng::ConsentStatus::Yes));
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        // Comparing the whole file proves that nothing of the damaged text was carried over.
        EXPECT_EQ(s.str(), "Ads=yes\n") << text;
    }
}

}  // namespace consenttest
