#include "content/camera_ui/CameraUiContent.h"

#include <cstdint>
#include <memory>
#include <string>

#include "content/audio/GameSounds.h"
#include "content/audio/Music.h"
#include "content/camera_ui/CameraUiParts.h"
#include "content/camera_ui/MusicClips.h"
#include "content/core/UiBuild.h"
#include "engine_api/Audio.h"
#include "engine_api/Engine.h"
#include "game/camera_ui/BGM.h"
#include "game/camera_ui/InfoManager.h"
#include "game/camera_ui/PanelExclusion.h"
#include "game/camera_ui/ShowWith.h"
#include "game/camera_ui/StatsButton.h"
#include "game/camera_ui/UIManager.h"
#include "game/camera_ui/mainCamera.h"
#include "game/core/createCube.h"
#include "game/diagnostics/ProfileStats.h"

namespace content {

namespace {

constexpr const char* kMusicTemplate = "GameMusic";

/// Any object with this name, active or not; none when absent.
eng::SceneObject FindAny(eng::Engine& e, const std::string& name) {
    for (eng::SceneObject o : e.AllObjects())
        if (o.name() == name) return o;
    return {};
}

void RegisterReportStatics(eng::Engine& engine) {
    eng::Engine* e = &engine;
    eng::ReportStatics& r = engine.reportStatics();
    // The pitch the camera shows now, in (-180, 180] degrees (after this frame's limit).
    r.Add("cameraPitch", [e] {
        auto cam = e->FindWithTag("Camera").GetComponent<game::mainCamera>();
        double x = cam ? cam->mainCameraOb.eulerAngles().x : 0;
        return x > 180 ? x - 360 : x;
    });
    r.Add("sky", [e] { return std::string(e->graphics().sky() == eng::SkyKind::Night ? "Night" : "Day"); });
    r.Add("musicPlaying", [e] {
        auto bgm = e->Find("BGM").GetComponent<game::BGM>();
        return bgm && bgm->audioSource && bgm->audioSource->isPlaying();
    });
    r.Add("musicClip", [e] {
        auto bgm = e->Find("BGM").GetComponent<game::BGM>();
        return bgm && bgm->audioSource ? bgm->audioSource->clip.Name() : std::string();
    });
    r.Add("oneShotsPlayed", [e] { return static_cast<int64_t>(e->audio().oneShotsPlayed()); });
    r.Add("statsShown", [e] { return static_cast<bool>(e->FindObjectOfType<game::ProfileStats>()); });
}

/// Opening one of the big panels closes the others, each through its own close request.
void BindPanelExclusion(eng::Engine& e, eng::Ref<game::UIManager> ui) {
    auto guard = e.CreateObject("PanelExclusion").AddComponent<game::PanelExclusion>();
    auto request = [ui](std::string r) {
        return [ui, r] {
            if (ui) ui->OpenCloseUI(r);
        };
    };
    guard->Add(ui->settingPanel, request("CloseSetting"));
    guard->Add(ui->savePanel, request("CloseSave"));
    guard->Add(ui->loadPanel, request("CloseLoad"));
    guard->Add(ui->structurePanel, request("CloseStructure"));
    guard->Add(ui->conveyorPanel, request("CloseConveyor"));
    guard->Add(ui->stagePanel, request("CloseStagePanel"));
    if (eng::SceneObject saveName = FindAny(e, "SaveNamePanel")) guard->ownBackKey.push_back(saveName);
    if (auto info = e.FindObjectOfType<game::InfoManager>())
        guard->Add(info->infoPanel, [info] {
            if (info) info->CloseInfoPanel();
        });
    eng::Ref<game::createCube> controller = e.Find("CreateCube").GetComponent<game::createCube>();
    const std::pair<const char*, const char*> propPanels[] = {
        {"PropsPanel", "closeProps"}, {"Props2Panel", "closeProps2"}, {"Props3Panel", "closeProps3"}};
    for (const auto& [panel, close] : propPanels)
        if (eng::SceneObject p = FindAny(e, panel))
            guard->Add(p, [controller, p, name = std::string(close)] {
                if (controller)
                    controller->OnButtonClick(name);
                else
                    p.SetActive(false);
            });
}

// The save and load panels are built after this part; they are bound once the scene exists.
void BindLatePanels(eng::Engine& e) {
    auto ui = e.FindObjectOfType<game::UIManager>();
    if (!ui) return;
    ui->savePanel = FindAny(e, "SavePanel");
    ui->loadPanel = FindAny(e, "LoadPanel");
    ui->saveConfirm = FindAny(e, "SaveConfirm");
    ui->loadConfirm = FindAny(e, "LoadConfirm");
    ui->afterSave = FindAny(e, "AfterSave");
    if (eng::SceneObject tank = FindAny(e, "CanvasTank")) ui->canvases.push_back(tank);
    BindPanelExclusion(e, ui);
    // The right-hand column and the buttons under the panels on the left step aside with the prop
    // panels' open buttons, which the placement controller hides while a prop panel is open: the wide
    // panels would cover half of them and leave slivers showing at their edges.
    eng::SceneObject propButtons = FindAny(e, "PropPanelButtons");
    for (const char* holder : {kSideColumn, ui::kUnderPanelsHolder, kPadHolder}) {
        auto follow = e.CreateObject(std::string(holder) + "Follower").AddComponent<game::ShowWith>();
        follow->source = propButtons;
        follow->target = FindAny(e, holder);
    }
}

/// Keeps `bgm` with the effect sounds on the music template.
eng::Ref<MusicClips> StoreMusic(eng::Engine& e, eng::AudioClip bgm) {
    auto clips = e.CreateTemplate(kMusicTemplate).AddComponent<MusicClips>();
    GameSounds sounds;
    clips->bgm = std::move(bgm);
    clips->seCreate = sounds.Get(sounds::kCreate);
    clips->seMissile = sounds.Get(sounds::kMissile);
    return clips;
}

/// The music template, rendered on the first game scene of this engine (rendering takes a while, and the
/// title scene does not need it). The show piece, the longest, is rendered only when the show first asks.
eng::Ref<MusicClips> Music(eng::Engine& e) {
    if (eng::SceneObject t = e.FindTemplate(kMusicTemplate)) return t.GetComponent<MusicClips>();
    return StoreMusic(e, GameSounds().Get(sounds::kSandboxMusic));
}

}  // namespace

std::vector<eng::SceneManager::Builder> GameMusicSteps(eng::Engine& e) {
    std::vector<eng::SceneManager::Builder> steps;
    if (e.FindTemplate(kMusicTemplate)) return steps;
    auto clip = std::make_shared<eng::AudioClip>();
    for (auto& piece : SandboxMusicSteps(GameSounds::kSampleRate, std::string(sounds::kSandboxMusic), clip))
        steps.emplace_back([piece](eng::Engine&) { piece(); });
    steps.emplace_back([clip](eng::Engine& engine) {
        if (!engine.FindTemplate(kMusicTemplate)) StoreMusic(engine, *clip);
    });
    return steps;
}

void RegisterCameraUiTemplates(eng::Engine& e) {
    eng::SceneObject stats = e.CreateTemplate("ProfileStats");
    stats.AddComponent<game::ProfileStats>();
    RegisterReportStatics(e);
    e.scenes().AddLoadedListener([&e](int, const std::string&) { BindLatePanels(e); });
}

void BuildCameraUiScene(eng::Engine& e, GameSceneContext& scene) {
    // The free camera on the rig.
    auto camera = scene.cameraRig.AddComponent<game::mainCamera>();
    if (camera) {
        camera->CreateCube = scene.createCube;
        camera->mainCameraOb = scene.mainCamera;
        camera->moveSpeed = 4;
        camera->rotateSpeed = 110;
        camera->upDownSpeed = 3;
    }

    // Music and effect sounds: the clips come from the shared template, effects get a source of their own.
    if (auto bgm = scene.bgm.GetComponent<game::BGM>()) {
        if (auto clips = Music(e)) {
            bgm->bgm = clips->bgm;
            bgm->symphony = clips->symphony;
            bgm->symphonySource = [clips] {
                if (clips && !clips->symphony) clips->symphony = GameSounds().Get(sounds::kShowMusic);
                return clips ? clips->symphony : eng::AudioClip();
            };
            if (!bgm->seCreate) bgm->seCreate = clips->seCreate;
            if (!bgm->seMissile) bgm->seMissile = clips->seMissile;
        }
        bgm->bgmVol = 0.45f;
        if (auto music = bgm->audioSource) {
            music->clip = bgm->bgm;
            music->loop = true;
            music->playOnAwake = false;
        }
        eng::SceneObject se = e.CreateObject("SE", scene.bgm);
        bgm->seSource = se.AddComponent<eng::AudioSource>();
    }

    eng::SceneObject managerObject = e.CreateObject("UIManager");
    auto ui = managerObject.AddComponent<game::UIManager>();
    eng::SceneObject controls = BuildControlCanvas(e, camera);
    ui->controlCanvas = controls;
    ui->canvases = {scene.canvas, controls};

    BuildFpsLabel(e, scene);
    BuildHudButtons(e, scene, ui, camera);
    BuildSwitchedPanels(e, scene, ui);
    BuildInfoPanel(e, scene);
}

}  // namespace content
