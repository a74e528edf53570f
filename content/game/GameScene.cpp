/*
 * Plans the game scene as an ordered list of build steps, which a caller can run one at a time or,
 * through BuildGameScene, all in one go. Music steps come first, then the stage manager, camera,
 * controller and basic interface, then the tools and the stage content, and last the panels. The
 * steps pass their results on through one shared context, so a later step relies on the fields
 * that earlier ones filled. Uploading and picture drawing are planned only when there is a
 * graphics context.
 */
#include "content/game/GameScene.h"

#include <memory>
#include <vector>

#include "content/camera_ui/CameraUiContent.h"
#include "content/core/ConveyorContent.h"
#include "content/core/CoreTemplates.h"
#include "content/core/HudContent.h"
#include "content/core/SettingsPanelContent.h"
#include "content/core/UiBuild.h"
#include "content/destruction/DestructionContent.h"
#include "content/effects/WowPanel.h"
#include "content/game/GameSceneContext.h"
#include "content/meta/SharePanel.h"
#include "content/props/PropPanels.h"
#include "content/props/PropPictures.h"
#include "content/stages/ExplosiveContent.h"
#include "content/stages/StageContent.h"
#include "content/storage/StorageContent.h"
#include "content/timecontrol/TimeControlContent.h"
#include "content/timecontrol/UndoContent.h"
#include "content/turrets/TurretContent.h"
#include "engine_api/DemolitionManager.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Physics.h"
#include "engine_api/Ui.h"
#include "game/core/CoreReportStatics.h"
#include "game/core/TurretManager.h"
#include "game/core/createCube.h"
#include "game/stages/StageManager.h"
#include "game/timecontrol/TimeControlReportStatics.h"

namespace content {

namespace {

void BuildCameraRig(eng::Engine& e, GameSceneContext& scene) {
    // The rig turns about the vertical axis only; the camera under it pitches.
    scene.cameraRig = e.CreateObject("CameraRig");
    scene.cameraRig.SetTag("Camera");
    scene.cameraRig.SetPosition({0, 9, -18});
    scene.mainCamera = e.CreateObject("Main Camera", scene.cameraRig);
    scene.mainCamera.SetTag("MainCamera");
    // From 9 units up, a pitch of 22 degrees meets the ground about 22 units ahead, near z = 4, so
    // the view centres just beyond the origin.
    scene.mainCamera.SetLocalRotation(eng::Quaternion::Euler(22, 0, 0));
    auto cam = scene.mainCamera.AddComponent<eng::Camera>();
    cam->fieldOfView = 60;
}

// Creates the placement controller and the managers it works with, and links controller and turret
// manager both ways. The returned ref may be empty, and callers have to allow for that.
eng::Ref<game::createCube> BuildController(eng::Engine& e, GameSceneContext& scene) {
    scene.createCube = e.Instantiate(e.FindTemplate(templates::kPlacementController));
    scene.createCube.SetName("CreateCube");
    auto controller = scene.createCube.GetComponent<game::createCube>();
    auto turrets = e.CreateObject("TurretManager").AddComponent<game::TurretManager>();
    turrets->creCube = controller;
    // Without a controller component the links are skipped and no demolition manager is created,
    // but the music object below is still made.
    if (controller) {
        controller->mainCamera = scene.cameraRig;
        controller->mainCameraOb = scene.mainCamera;
        controller->turretManager = turrets;
        controller->demolitionManager =
            e.CreateObject("DemolitionManager").AddComponent<eng::DemolitionManager>();
    }
    scene.bgm = e.Instantiate(e.FindTemplate(templates::kGameSound));
    scene.bgm.SetName("BGM");
    return controller;
}

}  // namespace

// Scene steps look templates up by name, as BuildController does, so registration has to come
// before the first of them runs.
void RegisterGameTemplates(eng::Engine& e) {
    RegisterCoreTemplates(e);
    RegisterStageTemplates(e);
    RegisterConveyorTemplates(e);
    RegisterExplosiveTemplates(e);
    game::RegisterCoreReportStatics(e);
    game::RegisterTimeControlReportStatics(e);
}

// Only plans: apart from the music steps' own planning and the count of missing pictures, the work
// happens when the returned steps are run, in list order.
std::vector<eng::SceneManager::Builder> PlanGameScene(eng::Engine& e) {
    // The music takes most of the work; its pieces come first, then the scene in a few parts that
    // share what they build through one context.
    std::vector<eng::SceneManager::Builder> steps = GameMusicSteps(e);
    struct Shared {
        GameSceneContext scene;
        eng::Ref<game::createCube> controller;
    };
    // Each step that needs the context holds a copy of this pointer, which keeps it alive after
    // this function returns and until the last such step is gone.
    auto s = std::make_shared<Shared>();
    steps.emplace_back([s](eng::Engine& e) {
        GameSceneContext& scene = s->scene;
        // The stage manager comes first, so that its stage (floor, light, clean-up volume) is built
        // before anything else runs its first frame.
        BuildStageManager(e, scene);
        BuildCameraRig(e, scene);
        s->controller = BuildController(e, scene);
        eng::Ref<game::createCube> controller = s->controller;

        scene.canvas = e.CreateObject("Canvas");
        scene.canvas.AddComponent<eng::RectTransform>()->Stretch();
        scene.canvas.AddComponent<eng::Canvas>();
        ui::MakeUnderPanels(e, scene.canvas);
        BuildObjectCount(e, scene.canvas);
        BuildUndoControls(e, scene);
        BuildRewindControls(e, scene);
        eng::SceneObject dragHint = BuildDragHint(e, scene.canvas);
        BuildModeBar(e, scene.canvas, controller);
        BuildSettingsPanel(e, scene.canvas, controller);
        if (controller) controller->dragUI = dragHint;
        BuildCameraUiScene(e, scene);
    });
    steps.emplace_back([s](eng::Engine& e) {
        BuildConveyorPanel(e, s->scene, s->controller);
        BuildExplosiveTools(e, s->scene, s->controller);
        BuildDestructionScene(e, s->scene);
        BuildStorageScene(e, s->scene);
    });
    steps.emplace_back([s](eng::Engine& e) { BuildStageScene(e, s->scene); });
    // Where there is drawing: the meshes and textures of the scene and of the stage its first frame
    // builds are uploaded ahead, and the prop buttons' pictures are drawn, a few per step.
    if (e.graphics().hasContext()) {
        steps.emplace_back([s](eng::Engine& e) {
            for (eng::SceneObject root : e.RootObjects()) e.graphics().Prepare(root);
            auto stages = s->scene.stageManager.GetComponent<game::StageManager>();
            // The stage number is read when the step runs, not at planning, and one outside the
            // list is passed over without preparing a stage.
            const int stage = game::StageManager::currentStageNo;
            if (stages && stage >= 0 && stage < static_cast<int>(stages->stages.size()))
                e.graphics().Prepare(stages->stages[stage]);
        });
        constexpr int kPicturesPerStep = 4;
        // The count is taken once, at planning. With 10 pictures missing, left goes 10, 6, 2 and
        // three steps are added; with none missing, no step is.
        for (int left = MissingPropPictures(e); left > 0; left -= kPicturesPerStep)
            steps.emplace_back([](eng::Engine& e) { DrawPropPictures(e, kPicturesPerStep); });
    }
    // Stays last because it draws on the earlier steps: the turret manager comes from the
    // controller, and the Wow panel searches the existing objects for the time slider by name.
    steps.emplace_back([s](eng::Engine& e) {
        eng::Ref<game::createCube> controller = s->controller;
        BuildTurretScene(e, s->scene,
                         controller ? controller->turretManager : eng::Ref<game::TurretManager>{});
        BuildPropPanels(e, s->scene);
        BuildWowPanel(e, s->scene);
        BuildSharePanel(e, s->scene);
        BuildTimeControl(e, s->scene);
    });
    return steps;
}

// Runs the same plan without pausing between steps, so both ways of building share one order.
void BuildGameScene(eng::Engine& e) {
    for (const eng::SceneManager::Builder& step : PlanGameScene(e)) step(e);
}

}  // namespace content
