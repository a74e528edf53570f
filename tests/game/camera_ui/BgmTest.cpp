// Music and effect sounds: the on/off choice across restarts with the button's picture, the show
// piece while music is off, and placement sounds that play either way.

#include <gtest/gtest.h>

#include "CameraUiRunSupport.h"
#include "engine_api/Audio.h"
#include "game/camera_ui/BGM.h"

namespace {

TEST(BgmRestart, MusicOffPersistsAndPlacementStillSounds) {
    auto dir = apptest::TempDir();
    auto first = camtest::RunIn(dir, "2 click CloseInfo\n5 report start.json\n10 click BGMSwitch\n", 20);
    ASSERT_EQ(first.status, 0) << first.err;
    std::string start = apptest::ReadFile(dir / "start.json");
    EXPECT_NE(start.find("\"musicPlaying\": true"), std::string::npos);
    EXPECT_EQ(camtest::UiText(start, "BGMSwitch"), "Music ON");
    EXPECT_NE(first.text.find("\"musicPlaying\": false"), std::string::npos);
    EXPECT_EQ(camtest::Setting(first, "BGM"), 0);

    // The app starts again: still off, and a placed cube still plays its sound.
    auto second = camtest::RunIn(dir, "10 down 640 360\n40 up\n", 50);
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_NE(second.text.find("\"musicPlaying\": false"), std::string::npos);
    EXPECT_EQ(camtest::UiText(second.text, "BGMSwitch"), "Music OFF");
    EXPECT_GE(second.Static("materialCounter"), 1);
    EXPECT_GE(second.Static("oneShotsPlayed"), 1);
}

TEST(BgmShow, ChangeWithMusicOffPlaysNothingUntilMusicIsSwitchedOn) {
    gametest::GameRun run;
    run.Frames(2);
    auto bgm = run.engine->Find("BGM").GetComponent<game::BGM>();
    ASSERT_TRUE(bgm);
    eng::AudioSource& music = *bgm->audioSource;
    EXPECT_TRUE(music.isPlaying());
    bgm->SwitchBGM();
    EXPECT_FALSE(music.isPlaying());

    bgm->ChangeBGM(1);
    run.Frames(1);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(music.clip.Name(), "music_show");

    int before = run.engine->audio().oneShotsPlayed();
    bgm->PlaySeCreate();
    bgm->PlaySeMissile();
    EXPECT_EQ(run.engine->audio().oneShotsPlayed(), before + 2);

    bgm->SwitchBGM();  // on again: the stored show piece plays, once, at full volume
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(music.clip.Name(), "music_show");
    EXPECT_FALSE(music.loop);
    EXPECT_FLOAT_EQ(music.volume(), 1);

    bgm->ChangeBGM(0);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(music.clip.Name(), "music_sandbox");
    EXPECT_TRUE(music.loop);
    EXPECT_FLOAT_EQ(music.volume(), bgm->bgmVol);
}

}  // namespace
