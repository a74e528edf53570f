/*
 * Builds the turret templates and the scene objects through which the player uses them.
 * Registration has to come before the scene build, which looks up the camera gun's template by
 * name. One builder assembles both kinds of turret from nested pivots, and the rig, weapon
 * controller and aim component on the root share those same pivots and muzzles. The scene build
 * then hands the turret manager two hidden camera guns with their controllers, a panel and a hint,
 * and the panel's buttons call back into that manager.
 */
#include "content/turrets/TurretContent.h"

#include <string>
#include <vector>

#include "content/core/CoreMaterials.h"
#include "content/core/UiBuild.h"
#include "content/turrets/TurretWeaponsContent.h"
#include "engine_api/Audio.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Physics.h"
#include "engine_api/TurretRig.h"
#include "engine_api/WeaponController.h"
#include "game/core/TurretManager.h"
#include "game/core/createCube.h"
#include "game/destruction/TurretAim.h"
#include "game/destruction/TurretReportStatics.h"

namespace content {

namespace {

using eng::PrimitiveType;
using eng::Quaternion;
using eng::SceneObject;
using eng::Vector3;

// Key shared by registration and the scene build's template lookup; both must use the same name.
constexpr const char* kCameraTurret = "CameraTurret Gun";

struct TurretLook {
    eng::MaterialRef steel, dark, stripe;
};

// Adds a visible piece with a mesh and material but no collider, so pieces never add to the
// collision shape. The scale is set on the piece itself and would be inherited by children, so
// pieces stay leaves and whatever has to carry others is made with Empty.
SceneObject Part(eng::Engine& e, SceneObject parent, const char* name, PrimitiveType type, eng::MaterialRef m,
                 Vector3 pos, Vector3 scale, Quaternion rot = Quaternion::Identity()) {
    SceneObject p = e.CreateTemplateChild(name, parent);
    p.SetTag("Turret");
    p.SetLocalPosition(pos);
    p.SetLocalRotation(rot);
    p.SetLocalScale(scale);
    auto r = p.AddComponent<eng::MeshRenderer>();
    r->mesh = e.graphics().Primitive(type);
    r->sharedMaterial = std::move(m);
    return p;
}

// A pivot or marker without a renderer. Its scale is left alone, so the pieces hung under it keep
// the sizes they are given.
SceneObject Empty(eng::Engine& e, SceneObject parent, const char* name, Vector3 pos) {
    SceneObject p = e.CreateTemplateChild(name, parent);
    p.SetTag("Turret");
    p.SetLocalPosition(pos);
    return p;
}

// A turret: base and ring, a swivelling head (yaw) carrying a twin-barrel mount (pitch) with a muzzle at
// each barrel's tip. A standing turret is one body with one box around its base and head, so the moving
// parts never reshape it; the camera turrets have neither body nor collider.
SceneObject BuildTurret(eng::Engine& e, const char* name, bool standing, const TurretLook& look,
                        const std::vector<eng::WeaponSpec>& weapons) {
    SceneObject root = e.CreateTemplate(name);
    root.SetTag("Turret");
    if (standing) {
        auto box = root.AddComponent<eng::BoxCollider>();
        // The box spans y = 0 to 1.4, so the turret's origin is at its foot. The head, centred at
        // 0.95 and 0.62 high, tops out at 1.26 and stays inside; the barrels reach out in front of
        // the box and do not collide.
        box->SetCenter({0, 0.7f, 0});
        box->SetSize({1.5f, 1.4f, 1.5f});
        auto body = root.AddComponent<eng::Rigidbody>();
        body->SetMass(6);
        body->SetInterpolation(eng::RigidbodyInterpolation::Interpolate);
        Part(e, root, "Base", PrimitiveType::Cylinder, look.dark, {0, 0.25f, 0}, {1.8f, 0.25f, 1.8f});
        Part(e, root, "Ring", PrimitiveType::Cylinder, look.stripe, {0, 0.56f, 0}, {1.3f, 0.06f, 1.3f});
    }
    // Without a base to stand on, the camera gun turns about its own origin, which makes its
    // placement relative to the camera simple.
    SceneObject swivel = Empty(e, root, "Swivel", {0, standing ? 0.95f : 0, 0});
    Part(e, swivel, "Head", PrimitiveType::Cube, look.steel, {0, 0, -0.05f}, {1.1f, 0.62f, 1.2f});
    Part(e, swivel, "Cap", PrimitiveType::Cube, look.stripe, {0, 0.33f, -0.05f}, {0.7f, 0.06f, 0.8f});
    // Hung under the swivel, so the barrels take the head's yaw and add their own pitch to it.
    SceneObject mount = Empty(e, swivel, "Mount", {0, 0.05f, 0.35f});
    // The quarter turn about Z lays the cylinder across the head, along the axis the barrels pitch
    // around.
    Part(e, mount, "Mantlet", PrimitiveType::Cylinder, look.dark, {0, 0, 0.05f}, {0.5f, 0.42f, 0.5f},
         Quaternion::Euler(0, 0, 90));
    std::vector<SceneObject> muzzles;
    for (int i = 0; i < 2; ++i) {
        float x = i == 0 ? -0.16f : 0.16f;
        // A cylinder stands along Y; the quarter turn about X points the barrel forward along Z.
        Part(e, mount, i == 0 ? "BarrelL" : "BarrelR", PrimitiveType::Cylinder, look.dark, {x, 0, 0.75f},
             {0.14f, 0.55f, 0.14f}, Quaternion::Euler(90, 0, 0));
        Part(e, mount, i == 0 ? "BrakeL" : "BrakeR", PrimitiveType::Cylinder, look.steel, {x, 0, 1.28f},
             {0.2f, 0.08f, 0.2f}, Quaternion::Euler(90, 0, 0));
        // The muzzle sits 0.14 beyond the centre of the brake at 1.28, clear of the barrel's end.
        // As a child of the mount it follows both yaw and pitch. The left one is added first, so
        // index 0 is left and 1 is right.
        muzzles.push_back(Empty(e, mount, i == 0 ? "Muzzle0" : "Muzzle1", {x, 0, 1.42f}));
    }
    // Placed under the root rather than the swivel, so unlike socket1 it does not turn with the
    // head.
    SceneObject socket2 = Empty(e, root, "Socket2", {0, 0, 0});
    auto rig = root.AddComponent<eng::TurretRig>();
    rig->yawPart = swivel;
    rig->pitchPart = mount;
    auto audio = root.AddComponent<eng::AudioSource>();
    audio->SetVolume(0.8f);
    auto controller = root.AddComponent<eng::WeaponController>();
    controller->weapons = weapons;
    controller->muzzles = muzzles;
    controller->rig = rig;
    controller->socket1 = swivel;
    controller->socket2 = socket2;
    // The aim component gets the same rig and controller that were wired above, so aiming and
    // firing act on one set of moving parts.
    auto aim = root.AddComponent<game::TurretAim>();
    aim->turret = rig;
    aim->fxController = controller;
    return root;
}

// ---- the panel ----

constexpr eng::Color kPanelColor{0.07f, 0.08f, 0.11f, 0.72f};
constexpr eng::Color kButtonColor{0.20f, 0.23f, 0.30f, 1};
constexpr eng::Color kFireColor{0.85f, 0.25f, 0.20f, 1};
constexpr eng::Color kStopColor{0.30f, 0.34f, 0.42f, 1};
constexpr eng::Color kCameraColor{0.18f, 0.45f, 0.78f, 1};

// Offsets count from the panel's top left corner, so y is negative going down.
eng::Ref<eng::Button> PanelButton(eng::Engine& e, SceneObject panel, const char* name, const char* label,
                                  eng::Vector2 offset, eng::Vector2 size, eng::Color color) {
    SceneObject b = ui::Element(e, name, panel, {0, 1}, offset, size);
    ui::Background(b, color, 10, true);
    auto button = b.AddComponent<eng::Button>();
    ui::Caption(e, b, label, 18)->bold = true;
    return button;
}

// The rows share a margin of 10 in the 206 wide panel: the arrows cover 10 to 50 and 156 to 196
// with the name between them, FIRE and STOP cover 10 to 100 and 106 to 196, and the camera button
// runs the full 10 to 196. A wider button needs its neighbours moved too.
SceneObject BuildPanel(eng::Engine& e, SceneObject canvas, eng::Ref<game::TurretManager> m) {
    // Left edge, under the object count and the explosives opener: the weapon, its arrows, fire and
    // stop, the camera gun.
    SceneObject panel = ui::Element(e, "TurretPanel", canvas, {0, 1}, {16, -158}, {206, 206});
    ui::Background(panel, kPanelColor, 14, true);
    ui::Label(e, "TurretTitle", panel, {0, 1}, {12, -8}, {120, 24}, "TURRETS", 16)->color = {1, 0.8f, 0.4f,
                                                                                             1};
    ui::Label(e, "TurretCountCaption", panel, {0, 1}, {104, -8}, {70, 24}, "left", 16,
              eng::TextAnchor::MiddleRight)
        ->color = {0.8f, 0.82f, 0.86f, 1};
    auto count = ui::Label(e, "TurretCount", panel, {0, 1}, {178, -8}, {20, 24}, "10", 18);
    count->bold = true;
    auto prev = PanelButton(e, panel, "WeaponPrev", "<", {10, -38}, {40, 44}, kButtonColor);
    auto next = PanelButton(e, panel, "WeaponNext", ">", {156, -38}, {40, 44}, kButtonColor);
    auto name = ui::Label(e, "WeaponName", panel, {0, 1}, {54, -38}, {98, 44}, "Vulcan", 20,
                          eng::TextAnchor::MiddleCenter);
    name->bold = true;
    name->color = {1, 0.92f, 0.7f, 1};
    auto on = PanelButton(e, panel, "FireOn", "FIRE", {10, -90}, {90, 50}, kFireColor);
    auto off = PanelButton(e, panel, "FireOff", "STOP", {106, -90}, {90, 50}, kStopColor);
    auto cam = PanelButton(e, panel, "CameraTurret", "Camera gun", {10, -148}, {186, 46}, kCameraColor);
    // Each listener keeps its own reference to the manager and tests it at the click, so a button
    // does nothing once the manager is gone.
    prev->onClick.AddListener([m] {
        if (m) m->PrevWeapon();
    });
    next->onClick.AddListener([m] {
        if (m) m->NextWeapon();
    });
    on->onClick.AddListener([m] {
        if (m) m->SwitchOnFire();
    });
    off->onClick.AddListener([m] {
        if (m) m->SwitchOffFire();
    });
    cam->onClick.AddListener([m] {
        if (m) m->SwitchCameraTurret();
    });
    // The manager receives the two labels whose text changes, the weapon's name and the count; the
    // texts set above are only what they start with.
    if (m) {
        m->weaponText = name;
        m->turrecCountText = count;
    }
    return panel;
}

// Shown while the camera guns are out: a sight above the screen's centre and how to fire.
SceneObject BuildCameraTurretControl(eng::Engine& e, SceneObject canvas) {
    SceneObject hint = ui::Element(e, "CameraTurretOn", canvas, {0.5f, 1}, {0, -86}, {430, 34});
    ui::Background(hint, kPanelColor, 12, false);
    ui::Caption(e, hint, "Camera guns on: FIRE, then hold on the screen", 17)->color = {0.7f, 0.88f, 1, 1};
    hint.SetActive(false);
    return hint;
}

}  // namespace

// Registers both templates but returns only the standing turret, under the caller's name; the
// camera gun is reached later through its fixed name. Both get the same materials and weapon list,
// so a weapon index means the same weapon on either.
SceneObject RegisterTurretTemplates(eng::Engine& e, const char* name) {
    TurretLook look{MakeMetalMaterial("TurretSteel", {0.42f, 0.47f, 0.55f, 1}),
                    MakeMetalMaterial("TurretDark", {0.20f, 0.22f, 0.26f, 1}),
                    MakeToyMaterial("TurretStripe", {0.98f, 0.62f, 0.16f, 1})};
    std::vector<eng::WeaponSpec> weapons = RegisterTurretWeapons(e);
    BuildTurret(e, kCameraTurret, false, look, weapons);
    game::RegisterTurretReportStatics(e);
    return BuildTurret(e, name, true, look, weapons);
}

// With no manager nothing is built at all, neither guns nor panel. Otherwise the templates must
// already be registered.
void BuildTurretScene(eng::Engine& e, GameSceneContext& scene, eng::Ref<game::TurretManager> manager) {
    if (!manager) return;
    // A gun low on the right of each camera's view, riding with it; hidden until switched on. Without a
    // cinema camera in the scene the second gun rides on the left of the free camera.
    SceneObject gun = e.FindTemplate(kCameraTurret);
    // Parenting to the camera makes the gun ride along. Side is 1 for right and -1 for left,
    // giving x = 1.3 or -1.3. At scale 0.45 the muzzles lie 0.45 * (0.35 + 1.42) = 0.8 in front of
    // the gun's origin, about 3.4 ahead of the camera.
    auto mount = [&](SceneObject camera, const char* name, float side) {
        SceneObject g = e.Instantiate(gun, camera);
        g.SetName(name);
        g.SetLocalPosition({side * 1.3f, -0.95f, 2.6f});
        g.SetLocalScale({0.45f, 0.45f, 0.45f});
        g.SetActive(false);
        return g;
    };
    SceneObject free = mount(scene.mainCamera, "CameraTurret Free", 1);
    // A missing cube creator and an unset cinema camera both end as an empty object, which selects
    // the fallback below.
    eng::SceneObject cinemaCamera = manager->creCube ? manager->creCube->cinemaCamera : SceneObject{};
    SceneObject cinema = cinemaCamera ? mount(cinemaCamera, "CameraTurret Cinema", 1)
                                      : mount(scene.mainCamera, "CameraTurret Cinema", -1);
    // Both guns exist in either case, so the manager always gets two objects and two controllers.
    manager->cameraTurret = free;
    manager->cameraTurretSc = free.GetComponent<eng::WeaponController>();
    manager->cameraCinemaTurret = cinema;
    manager->cameraCinemaTurretSc = cinema.GetComponent<eng::WeaponController>();
    manager->weaponSelectUI = BuildPanel(e, scene.canvas, manager);
    manager->weaponSelectUI.SetActive(false);  // shown in the turret modes
    manager->cTurretOnUI = BuildCameraTurretControl(e, scene.canvas);
}

}  // namespace content
