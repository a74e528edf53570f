// The row of show and share buttons under the top bar leaves the first-visit "How to play" panel clear,
// on a 16:9 screen and on a phone's wider one.

#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "engine/platform/EngineFactory.h"
#include "engine_api/Engine.h"
#include "engine_api/Ui.h"
#include "support/Fixture.h"
#include "support/GameStatics.h"

namespace toprowlayout {

bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(TopRowLayout, ShowAndShareButtonsLeaveTheHowToPlayPanelClear) {
    const int sizes[][2] = {{1280, 720}, {2340, 1080}};
    for (auto [w, h] : sizes) {
        testsupport::ResetGameStatics();
        eng::AppConfig config;
        config.headless = true;
        config.width = w;
        config.height = h;
        // A fresh data directory: the first visit opens the panel.
        config.dataDir = testsupport::TempDir(std::to_string(w)).string();
        auto engine = eng::CreateEngine(config);
        engine->log().SetEcho(false);
        content::RegisterScenes(*engine);
        engine->scenes().LoadNow(engine->scenes().IndexOf("game"));
        testsupport::Frames(*engine, 3);
        eng::Rect panel = engine->ui().ScreenRect(engine->Find("InfoPanel"));
        ASSERT_GT(panel.width, 0) << w << "x" << h;
        for (const char* name : {"WowDecor", "WowNuke", "WowShow", "ShareTwitter", "ShareFacebook"}) {
            eng::Rect button = engine->ui().ScreenRect(engine->ui().FindPressable(name));
            ASSERT_GT(button.width, 0) << name;
            EXPECT_FALSE(Overlap(button, panel))
                << name << " at " << w << "x" << h << " " << button.x << "," << button.y << " "
                << button.width << "x" << button.height << " panel " << panel.x << "," << panel.y << " "
                << panel.width << "x" << panel.height;
        }
        engine.reset();
        testsupport::ResetGameStatics();
    }
}

}  // namespace toprowlayout
