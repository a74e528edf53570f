#include "content/stages/BreakGameContent.h"

#include <cmath>
#include <string>

#include "content/camera_ui/HudStyle.h"
#include "content/game/FarGround.h"
#include "content/stages/StageKit.h"
#include "engine_api/PathCameras.h"
#include "engine_api/Physics.h"
#include "game/core/createCube.h"
#include "game/stages/AircraftManager.h"
#include "game/stages/BreakGameManager.h"
#include "game/stages/BreakGamePoint.h"
#include "game/stages/DollyDriver.h"
#include "game/stages/StageManager.h"
#include "game/stages/StructureManager.h"

namespace content {

namespace {

using eng::PrimitiveType;
using eng::Quaternion;
using eng::SceneObject;
using eng::Vector3;

/// Stations on a ring around the middle of the meadow, one ride each.
constexpr int kStations = 4;
constexpr float kRingRadius = 70;
/// Each ride sweeps an arc of this radius and angle around its station, falling from kHighY to kLowY.
constexpr float kArcRadius = 24;
constexpr float kArcDegrees = 130;
constexpr float kHighY = 14, kLowY = 6;
constexpr int kWaypoints = 6;
/// Path units per second: five path units (six waypoints) in about fourteen seconds.
constexpr float kCycleTime = 0.36f;
/// Seconds the view takes to swing from one station's camera to the next.
constexpr float kBlendTime = 2.0f;
/// The authored sequence of pool entries for the first round of rides.
constexpr int kSequence[] = {0, 1, 2, 3, 4, 5};

float F(int i) {
    return static_cast<float>(i);
}

Vector3 StationCentre(int i) {
    float a = F(i) * 360.0f / kStations * eng::kDeg2Rad;
    return {std::sin(a) * kRingRadius, 0, std::cos(a) * kRingRadius};
}

/// The meadow the stations stand on, with its light, clean-up volume and a wood around the ring.
void BuildGround(eng::Engine& e, SceneObject set) {
    stagekit::Kit k{e, set};
    auto grass = stagekit::Surface("CinemaMeadow", {0.52f, 0.70f, 0.38f, 1}, "Grass", 60, 0.05f);
    SceneObject floor =
        stagekit::Solid(k, "Floor", PrimitiveType::Cube, grass, {0, -stagekit::kGroundThickness / 2, 0},
                        {400, stagekit::kGroundThickness, 400});
    if (auto r = floor.GetComponent<eng::MeshRenderer>()) r->castShadows = false;
    BuildFarGround(e, 6.7f, set, grass);
    stagekit::CleanupVolume(k, {0, -60, 0}, {4000, 40, 4000});
    stagekit::Sun(k, {40, -50, 0}, 1.05f, {1.0f, 0.93f, 0.82f, 1});
    auto trunk = stagekit::Paint("CinemaBark", {0.40f, 0.28f, 0.18f, 1});
    auto leaves = stagekit::Paint("CinemaLeaves", {0.25f, 0.50f, 0.25f, 1});
    for (int i = 0; i < 28; ++i) {
        float a = (F(i) * 360.0f / 28 + 6) * eng::kDeg2Rad;
        float r = 120 + F((i * 37) % 5) * 9;
        Vector3 at{std::sin(a) * r, 0, std::cos(a) * r};
        float h = 9 + F((i * 13) % 4) * 2;
        stagekit::Solid(k, "CinemaTrunk" + std::to_string(i), PrimitiveType::Cylinder, trunk,
                        at + Vector3{0, h * 0.3f, 0}, {0.8f, h * 0.3f, 0.8f});
        stagekit::Solid(k, "CinemaCrown" + std::to_string(i), PrimitiveType::Sphere, leaves,
                        at + Vector3{0, h * 0.75f, 0}, {h * 0.7f, h * 0.6f, h * 0.7f});
    }
}

/// One station: its look point, its path sweeping round it, the camera on the path with its driver,
/// and a trigger volume half-way along that removes the previous structure's pieces.
game::BreakGameCameraSet BuildStation(eng::Engine& e, SceneObject set, int i,
                                      const eng::MaterialRef& marker) {
    Vector3 centre = StationCentre(i);
    game::BreakGameCameraSet station;
    station.lookPoint =
        eng::CreatePrimitive(e, PrimitiveType::Sphere, marker, "LookPoint" + std::to_string(i));
    station.lookPoint.SetParent(set);
    station.lookPoint.SetPosition(centre + Vector3{0, 3, 0});
    if (auto c = station.lookPoint.GetComponent<eng::Collider>()) e.Destroy(c.get());

    SceneObject pathObj = e.CreateObject("StationPath" + std::to_string(i), set);
    auto path = pathObj.AddComponent<eng::SplinePath>();
    // The arc starts on the side the previous station lies and sweeps towards the next one.
    float facing = F(i) * 360.0f / kStations + 180;
    for (int w = 0; w < kWaypoints; ++w) {
        float t = F(w) / F(kWaypoints - 1);
        float a = (facing - kArcDegrees / 2 + kArcDegrees * t) * eng::kDeg2Rad;
        float y = kHighY + (kLowY - kHighY) * t;
        path->waypoints.push_back(centre + Vector3{std::sin(a) * kArcRadius, y, std::cos(a) * kArcRadius});
    }

    SceneObject camObj = e.CreateObject("StationCamera" + std::to_string(i), set);
    auto cam = camObj.AddComponent<eng::VirtualCamera>();
    cam->lookAt = station.lookPoint;
    cam->fieldOfView = 55;
    cam->priority =
        i == 0 ? game::BreakGameManager::_selectedPriority : game::BreakGameManager::_unselectedPriority;
    auto dolly = camObj.AddComponent<eng::CameraDolly>();
    dolly->path = path;
    dolly->Place();
    auto driver = camObj.AddComponent<game::DollyDriver>();
    driver->virtualCamera = cam;
    driver->cycleTime = kCycleTime;
    station.virtualCamera = cam;
    station.dolly = driver;

    SceneObject point = e.CreateObject("BreakGamePoint" + std::to_string(i), set);
    point.SetPosition(path->EvaluatePosition(0.6f, eng::PathUnits::Normalized));
    auto volume = point.AddComponent<eng::BoxCollider>();
    volume->SetSize({5, 5, 5});
    volume->SetIsTrigger(true);
    point.AddComponent<game::BreakGamePoint>()->isDeleteOld = true;
    return station;
}

/// The camera that shows the live station, with a small collider tagged "MainCamera" on the layer
/// raycasts skip, so that the path's trigger volumes notice it but pointer rays pass through it.
SceneObject BuildCinemaCamera(eng::Engine& e, SceneObject set,
                              const std::vector<game::BreakGameCameraSet>& stations) {
    SceneObject cam = e.CreateObject("CinemaCamera", set);
    cam.SetTag("MainCamera");
    cam.SetLayer(eng::kIgnoreRaycastLayer);
    cam.AddComponent<eng::Camera>()->fieldOfView = 55;
    auto live = cam.AddComponent<eng::LiveCamera>();
    live->blendTime = kBlendTime;
    for (const auto& s : stations) live->cameras.push_back(s.virtualCamera);
    cam.AddComponent<eng::SphereCollider>()->SetRadius(0.6f);
    cam.AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    if (!stations.empty()) {
        eng::VirtualCamera* first = stations[0].virtualCamera.get();
        cam.SetPositionAndRotation(first->StatePosition(), first->StateRotation());
    }
    return cam;
}

/// The explanation shown before the first ride.
SceneObject BuildInfoPanel(eng::Engine& e, GameSceneContext& scene, eng::Ref<game::BreakGameManager> mgr) {
    constexpr eng::Vector2 size{660, 210};
    hud::Panel panel = hud::MakePanel(e, "BreakGameInfoPanel", scene.canvas, size, "Break Game",
                                      "CloseBreakGameInfo", [mgr] {
                                          if (mgr) mgr->CloseInfoPanel();
                                      });
    panel.root.GetComponent<eng::RectTransform>()->Place({0.5f, 1}, {0, -84}, size);
    auto text = ui::Label(e, "BreakGameInfoText", panel.root, {0.5f, 0.5f}, {0, -36}, {600, 118},
                          "The camera rides from station to station.\n"
                          "Knock each structure down before the ride moves on:\n"
                          "pick Missile, Bomb or Bowling below and click a target.\n"
                          "Skip jumps to the next station.",
                          19, eng::TextAnchor::UpperLeft);
    text->color = hud::kSoftText;
    return panel.root;
}

/// The cinema controls along the bottom of the screen.
SceneObject BuildControls(eng::Engine& e, GameSceneContext& scene, eng::Ref<game::BreakGameManager> mgr,
                          eng::SceneObject* bowlingToggle) {
    SceneObject bar = ui::Element(e, "CinemaController", scene.canvas, {0.5f, 0}, {0, 10}, {780, 74});
    ui::Background(bar, hud::kBar, 16, true);
    auto controller = scene.createCube.GetComponent<game::createCube>();
    auto mode = [controller](game::createCube::ModeName m) {
        return [controller, m] {
            if (controller) controller->ModeSelect(m);
        };
    };
    hud::Button(e, "CinemaMissile", bar, {0, 0.5f}, {12, 0}, {140, 56}, "Missile", hud::kButton,
                mode(game::createCube::ModeName::Missile));
    hud::Button(e, "CinemaBomb", bar, {0, 0.5f}, {160, 0}, {140, 56}, "Bomb", hud::kButton,
                mode(game::createCube::ModeName::Bomb));
    // The bowling toggle throws bowling balls from the cinema camera while it is on.
    SceneObject bowling = ui::Element(e, "BowlingToggle", bar, {0, 0.5f}, {308, 0}, {150, 56});
    ui::Background(bowling, hud::kButtonDark, 12, true);
    auto toggle = bowling.AddComponent<eng::Toggle>();
    ui::Caption(e, bowling, "Bowling", 19)->bold = true;
    toggle->onValueChanged.AddListener([controller](bool on) {
        if (!controller) return;
        if (on)
            controller->PropsModeSelect(0, 48);
        else
            controller->ModeSelect(game::createCube::ModeName::NoCreate);
    });
    bowling.SetActive(false);  // the stage manager shows it in cinema mode
    *bowlingToggle = bowling;
    hud::Button(e, "SkipPath", bar, {1, 0.5f}, {-160, 0}, {140, 56}, "Skip >>", hud::kButtonDark, [mgr] {
        if (mgr) mgr->SkipPath();
    });
    auto stages = scene.stageManager.GetComponent<game::StageManager>();
    hud::Button(e, "ExitBreakGame", bar, {1, 0.5f}, {-12, 0}, {140, 56}, "Leave", hud::kClose, [stages] {
        if (stages) stages->LoadStage(0);
    });
    bar.SetActive(false);
    return bar;
}

}  // namespace

void BuildBreakGame(eng::Engine& e, GameSceneContext& scene) {
    SceneObject set = e.CreateObject("CinemaSet");
    BuildGround(e, set);
    auto marker = stagekit::Paint("LookPointMarker", {1, 0.3f, 0.2f, 1});

    SceneObject holder = e.CreateObject("BreakGameManager");
    holder.SetTag("BreakGameManager");
    auto mgr = holder.AddComponent<game::BreakGameManager>();
    holder.AddComponent<game::AircraftManager>();
    for (int i = 0; i < kStations; ++i) mgr->cameraSets.push_back(BuildStation(e, set, i, marker));
    mgr->structures.assign(std::begin(kSequence), std::end(kSequence));
    mgr->stMg = e.FindObjectOfType<game::StructureManager>();
    mgr->infoPanel = BuildInfoPanel(e, scene, mgr);
    mgr->infoPanel.SetActive(false);

    SceneObject camera = BuildCinemaCamera(e, set, mgr->cameraSets);
    if (auto controller = scene.createCube.GetComponent<game::createCube>())
        controller->cinemaCamera = camera;

    scene.cinemaSet = set;
    scene.cinemaController = BuildControls(e, scene, mgr, &scene.bowlingToggle);
    set.SetActive(false);
}

}  // namespace content
