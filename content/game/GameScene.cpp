#include "content/game/GameScene.h"

#include "content/camera_ui/CameraUiContent.h"
#include "content/core/CoreMaterials.h"
#include "content/core/CoreTemplates.h"
#include "content/core/HudContent.h"
#include "content/core/SettingsPanelContent.h"
#include "content/destruction/DestructionContent.h"
#include "content/game/FarGround.h"
#include "content/game/GameSceneContext.h"
#include "content/storage/StorageContent.h"
#include "engine_api/DemolitionManager.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Physics.h"
#include "engine_api/Ui.h"
#include "game/core/CoreReportStatics.h"
#include "game/core/DeletePlane.h"
#include "game/core/TurretManager.h"
#include "game/core/createCube.h"

namespace content {

namespace {

constexpr float kFloorSize = 200;
/// The floor checker repeats every 4 units.
constexpr float kFloorTile = 4;
/// The clean-up volume: far below the floor and much wider, so nothing that leaves the floor by any
/// edge falls past it.
constexpr eng::Vector3 kDeletePlanePosition{0, -60, 0};
constexpr eng::Vector3 kDeletePlaneSize{4000, 40, 4000};

void BuildWorld(eng::Engine& e) {
    eng::SceneObject floor = eng::CreatePrimitive(e, eng::PrimitiveType::Cube,
                                                  MakeFloorMaterial(kFloorSize / kFloorTile), "Floor");
    floor.SetTag("Floor");
    floor.SetLocalScale({kFloorSize, 1, kFloorSize});
    floor.SetPosition({0, -0.5f, 0});
    if (auto r = floor.GetComponent<eng::MeshRenderer>()) r->castShadows = false;
    BuildFarGround(e, kFloorTile);

    eng::SceneObject deletePlane = e.CreateObject("DeletePlane");
    deletePlane.SetTag("DeletePlane");
    deletePlane.SetPosition(kDeletePlanePosition);
    auto volume = deletePlane.AddComponent<eng::BoxCollider>();
    volume->SetSize(kDeletePlaneSize);
    volume->SetIsTrigger(true);
    deletePlane.AddComponent<game::DeletePlane>();

    eng::SceneObject sun = e.CreateObject("Sun");
    // High and from the right, a little behind the camera: faces towards the player stay lit and the
    // shadows fall to the left where the player sees them.
    sun.SetRotation(eng::Quaternion::Euler(46, -64, 0));
    auto light = sun.AddComponent<eng::Light>();
    light->intensity = 1.05f;
}

void BuildCameraRig(eng::Engine& e, GameSceneContext& scene) {
    // The rig turns about the vertical axis only; the camera under it pitches.
    scene.cameraRig = e.CreateObject("CameraRig");
    scene.cameraRig.SetTag("Camera");
    scene.cameraRig.SetPosition({0, 9, -18});
    scene.mainCamera = e.CreateObject("Main Camera", scene.cameraRig);
    scene.mainCamera.SetTag("MainCamera");
    scene.mainCamera.SetLocalRotation(eng::Quaternion::Euler(22, 0, 0));
    auto cam = scene.mainCamera.AddComponent<eng::Camera>();
    cam->fieldOfView = 60;
}

eng::Ref<game::createCube> BuildController(eng::Engine& e, GameSceneContext& scene) {
    scene.createCube = e.Instantiate(e.FindTemplate(templates::kPlacementController));
    scene.createCube.SetName("CreateCube");
    auto controller = scene.createCube.GetComponent<game::createCube>();
    auto turrets = e.CreateObject("TurretManager").AddComponent<game::TurretManager>();
    turrets->creCube = controller;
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

void RegisterGameTemplates(eng::Engine& e) {
    RegisterCoreTemplates(e);
    game::RegisterCoreReportStatics(e);
}

void BuildGameScene(eng::Engine& e) {
    GameSceneContext scene;
    BuildWorld(e);
    BuildCameraRig(e, scene);
    eng::Ref<game::createCube> controller = BuildController(e, scene);

    scene.canvas = e.CreateObject("Canvas");
    scene.canvas.AddComponent<eng::RectTransform>()->Stretch();
    scene.canvas.AddComponent<eng::Canvas>();
    BuildObjectCount(e, scene.canvas);
    eng::SceneObject dragHint = BuildDragHint(e, scene.canvas);
    BuildModeBar(e, scene.canvas, controller);
    BuildSettingsPanel(e, scene.canvas, controller);
    if (controller) controller->dragUI = dragHint;

    BuildCameraUiScene(e, scene);
    BuildDestructionScene(e, scene);
    BuildStorageScene(e, scene);
}

}  // namespace content
