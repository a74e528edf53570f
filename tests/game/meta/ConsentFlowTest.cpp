// The consent question on the title screen through the binary: asked once by itself where the rules
// apply (a German locale, or the setting), never where they do not (a US locale), the answer kept in the
// data directory, asked again from its button, and a damaged answers' file asking again.

#include <gtest/gtest.h>

#include "engine_api/Consent.h"
#include "engine_api/Engine.h"
#include "support/AppTestSupport.h"
#include "support/GameRunSupport.h"
#include "support/TitleRunSupport.h"

namespace consentflow {

constexpr const char* kGerman = "LC_ALL= LC_MESSAGES= LANG=de_DE.UTF-8";
constexpr const char* kAmerican = "LC_ALL= LC_MESSAGES= LANG=en_US.UTF-8";

using titletest::TitleRun;

bool Shows(const gametest::GameReport& r, const std::string& name) {
    return r.text.find("\"name\": \"" + name + "\"") != std::string::npos;
}

TEST(ConsentFlow, AskedOnceUnderAGermanLocaleAndAgainFromItsButton) {
    TitleRun run;
    auto r = run.Run("3 report asked.json\n4 set ConsentToggle 0\n6 click ConsentClose\n", 12, kGerman);
    ASSERT_EQ(r.status, 0) << r.err;
    auto asked = run.Read("asked.json");
    for (const char* name : {"ConsentToggle", "ConsentClose", "ConsentLink4", "OpenGdpr"})
        EXPECT_TRUE(Shows(asked, name)) << name;
    EXPECT_FALSE(Shows(r, "ConsentToggle"));
    EXPECT_TRUE(Shows(r, "OpenGdpr"));
    EXPECT_NE(r.err.find("Personalize off: No"), std::string::npos) << r.err;
    EXPECT_EQ(apptest::ReadFile(run.File(eng::kConsentFileName)), "Ads=no\n");

    // The next start does not ask; the button asks again, with the switch on.
    r = run.Run("3 report quiet.json\n4 click OpenGdpr\n7 report again.json\n8 click ConsentClose\n", 14,
                kGerman);
    EXPECT_FALSE(Shows(run.Read("quiet.json"), "ConsentToggle"));
    EXPECT_TRUE(Shows(run.Read("again.json"), "ConsentToggle"));
    EXPECT_NE(r.err.find("Personalize on: Yes"), std::string::npos) << r.err;
    EXPECT_NE(r.text.find("\"adsConsent\": \"Yes\""), std::string::npos) << r.text;
}

TEST(ConsentFlow, NeverAskedWhereTheRulesDoNotApplyUnlessTheSettingSaysSo) {
    struct Case {
        const char* env;
        int setting;  // -1: absent
        bool asked;
    };
    const Case cases[] = {{kAmerican, -1, false}, {kAmerican, 1, true}, {kGerman, 0, false}};
    for (const Case& c : cases) {
        TitleRun run;
        if (c.setting >= 0) {
            eng::EngineOptions o;
            o.dataDir = run.File("").string();
            eng::Engine e(o);
            e.settings().SetInt(eng::kConsentRulesSetting, c.setting);
        }
        auto r = run.Run("", 5, c.env);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(Shows(r, "ConsentToggle"), c.asked) << c.env << " " << c.setting;
        EXPECT_EQ(Shows(r, "OpenGdpr"), c.asked) << c.env << " " << c.setting;
    }
}

TEST(ConsentFlow, ADamagedAnswerFileAsksAgainAndIsWrittenWhole) {
    TitleRun run;
    std::filesystem::create_directories(run.File(""));
    apptest::WriteFile(run.File(eng::kConsentFileName), "Ads=y\x01\xff");
    auto r = run.Run("3 report asked.json\n5 click ConsentClose\n", 8, kGerman);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Shows(run.Read("asked.json"), "ConsentToggle"));
    EXPECT_NE(r.err.find("damaged"), std::string::npos) << r.err;
    EXPECT_EQ(apptest::ReadFile(run.File(eng::kConsentFileName)), "Ads=yes\n");
}

}  // namespace consentflow
