/*
 * Turns a plain hull and turret into a drivable, armed tank and builds the screen controls for it.
 * ArmTank registers the round templates, then puts driving on the hull and the launcher, sound and
 * aiming on the turret. BuildTankCanvas makes the buttons, which pass presses to TankFireSystem or
 * ask the createCube controller to leave the tank view. The two halves share no pointer here, so
 * captions and starting states, such as the first weapon and automatic aiming being off, have to
 * be kept in step by hand.
 */
#include "content/destruction/TankContent.h"

#include <string>

#include "content/audio/WeaponSounds.h"
#include "content/storage/StorageWidgets.h"
#include "engine_api/AnimalAgent.h"
#include "engine_api/Audio.h"
#include "engine_api/AutoAim.h"
#include "engine_api/Engine.h"
#include "engine_api/ExplosionEffect.h"
#include "engine_api/ExplosiveRound.h"
#include "engine_api/LauncherController.h"
#include "engine_api/ParticleSystem.h"
#include "engine_api/Physics.h"
#include "engine_api/Ui.h"
#include "engine_api/WeaponVisuals.h"
#include "engine_api/Widgets.h"
#include "game/core/createCube.h"
#include "game/destruction/BlastEffect.h"
#include "game/destruction/EnemyRay.h"
#include "game/destruction/TankFireSystem.h"
#include "game/destruction/TankMover.h"
#include "game/destruction/TankReportStatics.h"
#include "game/destruction/TankViewGuard.h"
#include "game/destruction/TankViewHud.h"
#include "game/destruction/TurretWeapons.h"

namespace content {

namespace {

using eng::Color;
using eng::SceneObject;
using eng::Vector3;

/// Hands a round's damage to what can take it: animals and targets.
void DamageTarget(SceneObject target, float damage) {
    // The tag decides which component is looked up, and a missing component means no damage. An
    // object with any other tag is ignored here.
    if (target.CompareTag("Animal")) {
        if (auto agent = target.GetComponent<eng::AnimalAgent>()) agent->ApplyDamage(damage);
    } else if (target.CompareTag("EnemyRay")) {
        if (auto ray = target.GetComponent<game::EnemyRay>()) ray->ApplyDamage(damage);
    }
}

/// A blast look of `size` that removes itself.
SceneObject Blast(eng::Engine& e, const std::string& name, float size, float detail) {
    SceneObject root = e.CreateTemplate(name);
    auto blast = root.AddComponent<game::BlastEffect>();
    blast->size = size;
    blast->detail = detail;
    // Seconds the effect object remains after its explosion.
    blast->destroyTime = 4;
    root.AddComponent<eng::ExplosionEffect>();
    return root;
}

// Filled by position in RegisterRounds, so the field order matters: swapping size and trailLength
// would still compile and quietly exchange the glow's size and its trail length.
struct RoundLook {
    Color color;
    float size;
    int trail;
    float trailLength;
};

// Filled by named fields, which C++ requires to appear in the order declared here.
struct RoundSettings {
    float speed, acceleration, drop, lifeTime;
    float blastRadius, blastForce, damage;
};

// Assembles a round template from its flight settings, its glow and an existing blast template.
// The returned root lets RegisterRounds add a rocket body to the rounds that need one.
SceneObject Round(eng::Engine& e, const std::string& name, const RoundSettings& s, const RoundLook& look,
                  SceneObject blast) {
    SceneObject root = e.CreateTemplate(name);
    auto round = root.AddComponent<eng::ExplosiveRound>();
    round->speed = s.speed;
    round->acceleration = s.acceleration;
    round->drop = s.drop;
    round->lifeTime = s.lifeTime;
    round->blastRadius = s.blastRadius;
    round->blastForce = s.blastForce;
    round->damage = s.damage;
    round->blastEffect = blast;
    // The round itself knows nothing of animals or targets; this callback is where its damage
    // reaches the game's own types.
    round->onDamage = DamageTarget;
    auto glow = root.AddComponent<eng::GlowSprite>();
    glow->color = look.color;
    glow->size = look.size;
    glow->trailSprites = look.trail;
    glow->trailLength = look.trailLength;
    glow->flicker = 0.2f;
    return root;
}

/// A rocket body with a flame at its tail and a trail of smoke left behind in the world.
void RocketLook(eng::Engine& e, SceneObject round, float scale, float smokeRate) {
    SceneObject body = e.CreateTemplateChild("Body", round);
    // Lays the upright capsule along z, the axis of flight. The turn is on the child, so the
    // round's own forward direction stays untouched.
    body.SetLocalRotation(eng::Quaternion::Euler(90, 0, 0));
    body.SetLocalScale({0.18f * scale, 0.5f * scale, 0.18f * scale});
    auto r = body.AddComponent<eng::MeshRenderer>();
    r->mesh = e.graphics().Primitive(eng::PrimitiveType::Capsule);
    r->sharedMaterial = eng::MakeMaterial("TankRocketBody", {0.85f, 0.86f, 0.82f, 1});
    SceneObject smoke = e.CreateTemplateChild("Smoke", round);
    // Behind the body, and scaled with it: 0.78 back for the large rocket at scale 1.3, 0.42 for
    // the small one at 0.7.
    smoke.SetLocalPosition({0, 0, -0.6f * scale});
    auto ps = smoke.AddComponent<eng::ParticleSystem>();
    ps->looping = true;
    ps->rateOverTime = smokeRate;
    // Leaves ample room: the large rocket emits 90 a second and a puff lives at most 1.6 seconds,
    // so about 144 are alive at once.
    ps->maxParticles = 600;
    ps->startLifetimeMin = 0.8f, ps->startLifetimeMax = 1.6f;
    ps->startSpeedMin = 0.2f, ps->startSpeedMax = 1.2f;
    ps->startSizeMin = 0.4f * scale, ps->startSizeMax = 0.8f * scale;
    ps->startSpinMax = 180;
    ps->startColorA = {0.86f, 0.86f, 0.86f, 0.7f};
    ps->startColorB = {0.7f, 0.7f, 0.72f, 0.6f};
    ps->direction = {0, 0, -1};
    ps->spreadAngle = 20;
    // A slightly negative gravity makes the smoke drift upwards.
    ps->gravityModifier = -0.02f;
    ps->drag = 1.2f;
    ps->sizeAtStart = 0.6f, ps->sizeAtEnd = 3.0f;
    ps->additive = false;
    // Starts tinted orange by the flame, turns neutral by 15% of its life, then fades to fully
    // transparent so puffs do not pop out of view.
    ps->colorOverLifetime = {{0, {1, 0.8f, 0.5f, 0.9f}}, {0.15f, {1, 1, 1, 0.7f}}, {1, {1, 1, 1, 0}}};
}

void RegisterRounds(eng::Engine& e) {
    // One name stands for the whole set, since everything below is registered in the same call.
    // Arming a second tank therefore reuses the templates.
    if (e.FindTemplate("TankMinigunRound")) return;
    // The blasts come first because each round stores a reference to its own.
    SceneObject small = Blast(e, "TankRoundBlast", 1.6f, 0.35f);
    SceneObject medium = Blast(e, "TankMiniRocketBlast", 4, 0.6f);
    SceneObject large = Blast(e, "TankRocketBlast", 9, 1);
    Round(e, "TankMinigunRound",
          {.speed = 180,
           .acceleration = 0,
           .drop = 4,
           .lifeTime = 1.5f,
           .blastRadius = 1.2f,
           .blastForce = 12,
           .damage = 4},
          {{1, 0.85f, 0.35f, 1}, 0.35f, 6, 3.5f}, small);
    SceneObject mini = Round(e, "TankMiniRocket",
                             {.speed = 45,
                              .acceleration = 60,
                              .drop = 0,
                              .lifeTime = 2.5f,
                              .blastRadius = 3.5f,
                              .blastForce = 45,
                              .damage = 15},
                             {{1, 0.6f, 0.2f, 1}, 0.5f, 4, 1.5f}, medium);
    RocketLook(e, mini, 0.7f, 60);
    SceneObject rocket = Round(e, "TankRocket",
                               {.speed = 30,
                                .acceleration = 50,
                                .drop = 0,
                                .lifeTime = 3.5f,
                                .blastRadius = 8,
                                .blastForce = 160,
                                .damage = 60},
                               {{1, 0.55f, 0.15f, 1}, 0.9f, 5, 2.5f}, large);
    RocketLook(e, rocket, 1.3f, 90);
}

}  // namespace

// Expects a finished tank: the colliders, the Rigidbody and the turret's muzzle children are
// looked up here once, so parts added later are not configured. The rounds must be registered
// before the launcher specs look them up by name.
void ArmTank(eng::Engine& e, SceneObject tank, SceneObject head) {
    RegisterRounds(e);
    game::RegisterTankReportStatics(e);
    auto mover = tank.AddComponent<game::TankMover>();
    mover->Speed = 12;
    mover->TurnSpeed = 70;
    mover->head = head;
    // A tracked hull stays upright and slides on its tracks only where it is driven.
    if (auto body = tank.GetComponent<eng::Rigidbody>()) {
        // Only tipping and rolling are locked; rotation about the vertical axis stays free for
        // steering.
        body->SetConstraints(eng::FreezeRotationX | eng::FreezeRotationZ);
        // Sweeps the moving hull between physics steps so that it does not pass through thin
        // objects at speed.
        body->SetCollisionDetectionMode(eng::CollisionDetectionMode::ContinuousDynamic);
    }
    for (auto& c : tank.GetComponentsInChildren<eng::Collider>(true)) c->SetFriction(0.05f);

    std::vector<SceneObject> muzzles;
    // Matches names that begin with "Muzzle", such as "MuzzleLeft", among the turret's direct
    // children only. Child order counts, because the first match becomes the gun barrel.
    for (int i = 0; i < head.childCount(); ++i)
        if (head.GetChild(i).name().rfind("Muzzle", 0) == 0) muzzles.push_back(head.GetChild(i));
    // A turret without muzzle children fires its gun from its own origin.
    SceneObject gunMuzzle = muzzles.empty() ? head : muzzles.front();
    // The muzzles after the first serve the small rockets: of three, the last two. A single muzzle
    // is shared by all the weapons.
    std::vector<SceneObject> pods(muzzles.size() > 1 ? muzzles.begin() + 1 : muzzles.begin(), muzzles.end());

    auto launcher = head.AddComponent<eng::LauncherController>();
    head.AddComponent<eng::AudioSource>()->SetVolume(0.8f);
    eng::LauncherSpec gun;
    gun.round = e.FindTemplate("TankMinigunRound");
    // About 16 shots a second, which is why each round does only 4 damage against 60 for the heavy
    // rocket.
    gun.fireInterval = 0.06f;
    gun.spread = 1.2f;
    gun.muzzles = {gunMuzzle};
    gun.flashSize = 1.1f;
    gun.sound = BuildWeaponSound(game::kVulcan);
    gun.volume = 0.45f;
    eng::LauncherSpec salvo;
    salvo.round = e.FindTemplate("TankMiniRocket");
    salvo.fireInterval = 0.9f;
    salvo.salvo = 4;
    salvo.salvoSpread = 8;
    salvo.spread = 1.5f;
    // The small rockets leave from the pods, while the gun and the heavy rocket share the main
    // barrel.
    salvo.muzzles = pods;
    salvo.flashSize = 0.9f;
    salvo.flashColor = {1, 0.6f, 0.25f, 1};
    salvo.sound = BuildWeaponSound(game::kSeeker);
    eng::LauncherSpec heavy;
    heavy.round = e.FindTemplate("TankRocket");
    heavy.fireInterval = 1.8f;
    heavy.muzzles = {gunMuzzle};
    heavy.flashSize = 2.2f;
    heavy.flashColor = {1, 0.55f, 0.2f, 1};
    heavy.sound = BuildWeaponSound(game::kPlasma);
    heavy.volume = 0.8f;
    // The minigun is first in the list, in line with the "Minigun" caption the weapon button
    // starts with.
    launcher->launchers = {gun, salvo, heavy};

    auto aim = head.AddComponent<eng::AutoAim>();
    aim->launcher = launcher;
    // Blocks, dominoes and props are aimed at as well, although DamageTarget hands damage only to
    // the first two tags.
    aim->targetTags = {"Animal", "EnemyRay", "Cube", "Domino", "Craft", "Props"};
    aim->range = 70;
    aim->fieldOfView = 75;
    aim->turnSpeed = 80;
    // Starts off to agree with the "AI : OFF" caption on the button; change both together.
    aim->SetEnabled(false);
}

// Works with a null controller too: the canvas is still built, but the exit button then does
// nothing.
void BuildTankCanvas(eng::Engine& e, eng::Ref<game::createCube> controller) {
    SceneObject canvasTank = e.CreateObject("CanvasTank");
    canvasTank.AddComponent<eng::RectTransform>()->Stretch();
    auto canvas = canvasTank.AddComponent<eng::Canvas>();
    canvas->sortingOrder = 5;
    auto controls = canvasTank.AddComponent<game::TankFireSystem>();
    // The button callbacks capture this Ref by value and test it at each press, because they can
    // outlast this function and the component.
    eng::Ref<game::TankFireSystem> ref = controls;

    // The controls sit where the free camera's climb buttons and mode bar were (hidden in tank view):
    // FIRE beside the turning stick, the other three along the bottom edge.
    // Fire is held: press starts it, release (anywhere) stops it.
    SceneObject fire = MakeButton(e, canvasTank, "TankFire", "FIRE", {{1, 0}, {-224, 104}, {170, 150}}, [] {},
                                  {0.86f, 0.3f, 0.26f, 1});
    // The button's own click action is empty, as one click cannot express holding. Separate press
    // and release events start and stop the fire instead.
    auto hold = fire.AddComponent<eng::PointerHandlers>();
    hold->onPointerDown.AddListener([ref] {
        if (ref) ref->Fire(true);
    });
    hold->onPointerUp.AddListener([ref] {
        if (ref) ref->Fire(false);
    });
    // The three bottom buttons sit at -376, -196 and -16, a step of 180 for a width of 170, so
    // gaps of 10 remain.
    SceneObject weapon = MakeButton(e, canvasTank, "TankWeapon", "Minigun", {{1, 0}, {-376, 16}, {170, 58}},
                                    [ref] {
                                        if (ref) ref->SwitchWeapon();
                                    },
                                    {0.3f, 0.45f, 0.7f, 1});
    SceneObject aim = MakeButton(e, canvasTank, "TankAuto", "AI : OFF", {{1, 0}, {-196, 16}, {170, 58}},
                                 [ref] {
                                     if (ref) ref->SwitchAutoMode();
                                 },
                                 {0.3f, 0.6f, 0.4f, 1});
    // Relies on MakeButton giving its caption child the name "Text". These references let the fire
    // system reach the captions of the weapon and aiming buttons.
    controls->nowWeapon = weapon.FindChild("Text").GetComponent<eng::Text>();
    controls->autoText = aim.FindChild("Text").GetComponent<eng::Text>();
    // Blowing the tank up also leaves the tank view, which has no camera without the tank.
    MakeButton(e, canvasTank, "TankDead", "BLOW UP", {{1, 0}, {-16, 16}, {170, 58}},
               [ref, controller] {
                   if (ref) ref->DeadTank();
                   // Runs after the tank has been blown up, and only while the controller still
                   // has a tank canvas.
                   if (controller && controller->canvasTank) controller->ReturnTankMode();
               },
               {0.55f, 0.2f, 0.2f, 1});
    MakeButton(e, canvasTank, "TankExit", "EXIT TANK", {{0.5f, 1}, {0, -178}, {200, 60}},
               [controller] {
                   if (controller) controller->ReturnTankMode();
               },
               {0.86f, 0.3f, 0.26f, 1});
    // Hidden until the tank view is entered. Only the Canvas component is switched off, so the
    // object and its other components stay in place.
    canvas->SetEnabled(false);
    // The free camera's climb buttons and the mode bar have no use while the tank drives.
    canvasTank.AddComponent<game::TankViewHud>()->hideNames = {"Climb", "Descend", "ModeBar"};
    // An undo can take the driven tank away; the view must not outlive it.
    canvasTank.AddComponent<game::TankViewGuard>()->controller = controller;
    // Done last, so the controller receives a canvas whose buttons, captions and helpers are
    // already set up.
    if (controller) controller->canvasTank = canvasTank;
}

}  // namespace content
