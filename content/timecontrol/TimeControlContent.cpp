#include "content/timecontrol/TimeControlContent.h"

#include "content/camera_ui/HudStyle.h"
#include "content/core/UiBuild.h"
#include "engine_api/Widgets.h"
#include "game/camera_ui/ShowWith.h"
#include "game/camera_ui/StatsButton.h"
#include "game/timecontrol/InstantReplay.h"
#include "game/timecontrol/RewindController.h"

namespace content {

namespace {

// Ten seconds of the scene, in at most 64 MB (2,000 bodies all moving for ten seconds take about 45).
constexpr float kRewindSeconds = 10;
constexpr size_t kRewindBytes = size_t{64} << 20;
// The replay: five seconds around the newest blast, one of them before it, at 0.4 speed, circling
// the blast centre once every twelve seconds.
constexpr float kReplaySeconds = 5;
constexpr float kReplayLeadIn = 1;
constexpr float kReplaySpeed = 0.4f;
constexpr float kOrbitDegreesPerSecond = 30;
constexpr float kOrbitMinRadius = 16;
constexpr float kOrbitHeight = 7;

constexpr eng::Vector2 kButton{120, 46};
constexpr const char* kRewindHolder = "RewindButtons";
constexpr eng::Color kRewindColor{0.55f, 0.30f, 0.75f, 1};
constexpr eng::Color kReplayColor{0.85f, 0.45f, 0.15f, 1};
constexpr eng::Color kBadge{0.08f, 0.06f, 0.12f, 0.78f};

eng::SceneObject FindNamed(eng::Engine& e, const char* name) {
    for (eng::SceneObject o : e.AllObjects())
        if (o.name() == name) return o;
    return {};
}

eng::SceneObject Badge(eng::Engine& e, const char* name, eng::SceneObject parent, eng::Vector2 anchor,
                       eng::Vector2 offset, eng::Vector2 size, const char* text) {
    eng::SceneObject b = ui::Element(e, name, parent, anchor, offset, size);
    ui::Background(b, kBadge, 14, false);
    auto t = ui::Caption(e, b, text, 26);
    t->outline = {0, 0, 0, 0.8f};
    b.SetActive(false);
    return b;
}

}  // namespace

void BuildRewindControls(eng::Engine& e, GameSceneContext& scene) {
    eng::SceneObject holder = e.CreateObject("TimeControl");
    auto rewind = holder.AddComponent<game::RewindController>();
    rewind->windowSeconds = kRewindSeconds;
    rewind->maxBytes = kRewindBytes;

    auto replay = scene.cameraRig.AddComponent<game::InstantReplay>();
    replay->recorder = rewind;
    replay->cameraObject = scene.mainCamera;
    replay->replaySeconds = kReplaySeconds;
    replay->leadInSeconds = kReplayLeadIn;
    replay->slowMotion = kReplaySpeed;
    replay->orbitDegreesPerSecond = kOrbitDegreesPerSecond;
    replay->orbitMinRadius = kOrbitMinRadius;
    replay->orbitHeight = kOrbitHeight;

    // Side by side above the movement pad, below the turret panel (which shows in turret mode): hold
    // to rewind, press to replay the last blast. Built before the panels, so that an open panel
    // covers them; in a holder of their own, so that they can step aside for the explosives panel
    // without their own active state being touched.
    eng::SceneObject buttons = e.CreateObject(kRewindHolder, ui::UnderPanels(scene.canvas));
    buttons.AddComponent<eng::RectTransform>()->Stretch();
    eng::SceneObject rewindButton =
        hud::Button(e, "Rewind", buttons, {0, 1}, {16, -378}, kButton, "<< Rewind", kRewindColor, {});
    rewind->rewindButton = rewindButton.GetComponent<eng::Button>();
    eng::SceneObject replayButton = hud::Button(e, "Replay", buttons, {0, 1}, {16 + kButton.x + 8, -378},
                                                kButton, "Replay", kReplayColor, [replay] {
                                                    if (!replay) return;
                                                    if (replay->replaying())
                                                        replay->EndReplay();
                                                    else
                                                        replay->BeginReplay();
                                                });
    replay->replayButton = replayButton.GetComponent<eng::Button>();
}

void BuildTimeControl(eng::Engine& e, GameSceneContext& scene) {
    auto rewind = e.Find("TimeControl").GetComponent<game::RewindController>();
    auto replay = scene.cameraRig.GetComponent<game::InstantReplay>();
    if (!rewind || !replay) return;
    if (eng::SceneObject stats = FindNamed(e, "StatsButton"))
        rewind->statsButton = stats.GetComponent<game::StatsButton>();
    replay->keyOwner = FindNamed(e, "ExplosiveTools");
    // The explosives panel opens over the place of Rewind and Replay: they step aside while it shows.
    if (eng::SceneObject panel = FindNamed(e, "ExplosivesPanel")) {
        auto aside = e.CreateObject("RewindButtonsFollower").AddComponent<game::ShowWith>();
        aside->source = panel;
        aside->target = FindNamed(e, kRewindHolder);
        aside->inverted = true;
    }

    // During a replay a full-screen layer over everything keeps the pointer off the scene and the
    // panels; a click on it ends the replay early. Its banner says what runs.
    eng::SceneObject layer = ui::Element(e, "ReplayLayer", scene.canvas, {0.5f, 0.5f}, {0, 0}, {0, 0});
    layer.GetComponent<eng::RectTransform>()->Stretch();
    ui::Background(layer, {0, 0, 0, 0.0f}, 0, true);
    layer.AddComponent<eng::Button>()->onClick.AddListener([replay] {
        if (replay) replay->EndReplay();
    });
    eng::SceneObject banner = ui::Element(e, "ReplayBanner", layer, {0.5f, 0}, {0, 104}, {460, 56});
    ui::Background(banner, kBadge, 14, false);
    auto bannerText = ui::Caption(e, banner, "<b>REPLAY</b>  slow motion  (click or T: back)", 26);
    bannerText->outline = {0, 0, 0, 0.8f};
    layer.SetActive(false);
    replay->replayBadge = layer;

    // Bottom centre, over the mode bar: the top of the screen is full of buttons.
    rewind->rewindBadge =
        Badge(e, "RewindBadge", scene.canvas, {0.5f, 0}, {0, 104}, {420, 56}, "<b><< REWIND</b>");
}

}  // namespace content
