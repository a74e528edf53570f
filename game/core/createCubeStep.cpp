// The per-frame pointer step of the placement controller: the pointer ray, the rainbow helpers and
// what each basic mode places, throws, drops or deletes.

#include <algorithm>
#include <cmath>

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Input.h"
#include "engine_api/Physics.h"
#include "engine_api/WeaponController.h"
#include "game/core/ConveyorPlacement.h"
#include "game/core/CubeController.h"
#include "game/core/Props3Placement.h"
#include "game/core/SceneBudget.h"
#include "game/core/TurretManager.h"
#include "game/core/createCube.h"
#include "game/timecontrol/UndoHistory.h"

namespace game {

namespace {

// Carries out the current mode's pointer action once per frame. Update opens an undo step on a
// press and then hands over to the mode's step, which checks the pointer and calls CastPointerRay
// to refill hit. HitTag reads that stored hit, so the cast has to come before it. Steps that place
// something ask SceneBudget before creating it. The cube, ball and wedge steps share the time
// accumulator, and the block step keeps its drag state between frames.
constexpr float kCubeInterval = 0.065f;  // real seconds between held cubes
constexpr float kSpawnInterval = 0.1f;   // game seconds between held balls and wedges
constexpr float kDominoStep = 1.35f;
constexpr float kDominoLift = 1.350073f;
constexpr float kBlockStartReach = 1000;

eng::Ref<eng::Camera> MainCamera(eng::Engine& e) {
    if (auto c = e.graphics().mainCamera()) return c;
    return e.FindWithTag("MainCamera").GetComponent<eng::Camera>();
}

/// True when the hit names a collider on an object that is still in the scene.
bool Live(const eng::RaycastHit& h) {
    eng::SceneObject o = h.gameObject();
    return o && !o.isDestroying() && o.activeInHierarchy();
}

}  // namespace

void createCube::Update() {
    // A press on the scene in a mode that places, throws, drops or deletes begins one undoable step.
    bool placing =
        modeName != ModeName::Touch && modeName != ModeName::TurretFire && modeName != ModeName::NoCreate;
    // Opened before the mode's step runs so that what it creates or destroys falls inside the undo
    // step. It starts on the press alone, so a hold that spawns many cubes or dominoes is one
    // step.
    if (placing && engine().input().GetMouseButtonDown(0) && !IsPointerOverUIObject()) {
        bool explosive = modeName == ModeName::Missile || modeName == ModeName::Bomb;
        UndoHistory::BeginAction(engine(), explosive ? UndoStepKind::Explosive : UndoStepKind::Action,
                                 ModeNameText(modeName));
    }
    switch (modeName) {
        case ModeName::Missile:
            return StepMissile();
        case ModeName::Bomb:
            return StepBomb();
        case ModeName::Cube:
            return StepCube();
        case ModeName::Cube5_5:
            return StepCube5_5();
        case ModeName::Ball:
            return StepBall();
        case ModeName::DominoV:
            return StepDominoV();
        case ModeName::Bridge:
            return StepBridge();
        case ModeName::Wedge:
            return StepWedge();
        case ModeName::Delete:
            return StepDelete();
        case ModeName::Block:
            return StepBlock();
        case ModeName::Turret:
            return StepTurret();
        case ModeName::Props:
            return StepProps();
        case ModeName::Props2:
            return StepProps2();
        case ModeName::Props3:
            return Props3Placement::Step(*this);
        case ModeName::Conveyor:
            return ConveyorPlacement::Update(*this);
        default:
            // Touch, TurretFire and NoCreate place nothing.
            return;
    }
}

bool createCube::CastPointerRay(float maxDistance, eng::Ray* rayOut) {
    // Cleared first so that a missing camera does not leave an earlier hit for HitTag to read. The
    // ray is handed out before the raycast, so the caller gets it even when nothing is hit.
    hit = {};
    eng::Ref<eng::Camera> cam = MainCamera(engine());
    if (!cam) return false;
    eng::Ray ray = cam->ScreenPointToRay(engine().input().mousePosition());
    if (rayOut) *rayOut = ray;
    eng::Physics& physics = engine().physics();
    if (!physics.Raycast(ray, hit, maxDistance)) {
        hit = {};
        return false;
    }
    if (Live(hit)) return true;
    // The nearest collider is on its way out this frame: take the nearest live one behind it.
    for (const eng::RaycastHit& h : physics.RaycastAll(ray, maxDistance))
        if (Live(h)) {
            hit = h;
            return true;
        }
    hit = {};
    return false;
}

bool createCube::HitTag(const char* tag) const {
    return hit.gameObject().CompareTag(tag);
}

eng::SceneObject createCube::Place(eng::SceneObject original, eng::Vector3 position,
                                   eng::Quaternion rotation) {
    if (!original) return {};
    return engine().Instantiate(original, position, rotation);
}

void createCube::PlaceLoosePieces(eng::SceneObject original, eng::Vector3 position,
                                  eng::Quaternion rotation) {
    eng::SceneObject ob = Place(original, position, rotation);
    if (!ob) return;
    // Every piece is counted on its own, so each one falls, flies and is cleaned up on its own.
    ob.DetachChildren();
    // Destroyed only after the pieces are detached, otherwise they would go with it. Callers add
    // the number of pieces to materialCounter themselves.
    engine().Destroy(ob);
}

// Walks the colour around a closed loop in steps of 0.05, about 20 steps per leg. From the start
// values 1, 0, 1 blue falls, green rises, red falls, blue rises, green falls and red rises back to
// the start. The tests accept values at or past 0 and 1 because repeated float steps may not land
// exactly on them. At a corner the next channel can begin in the same call.
void createCube::ColorChange() {
    if (qualitySet != 2) return;
    constexpr float s = 0.05f;
    float r0 = rColor;
    if (rColor >= 1) {
        if (gColor <= 0 && bColor > 0) bColor -= s;
        if (gColor < 1 && bColor <= 0) gColor += s;
    }
    if (r0 > 0 && gColor >= 1 && bColor <= 0) rColor -= s;
    if (rColor <= 0) {
        float g0 = gColor;
        if (gColor >= 1 && bColor < 1) bColor += s;
        if (g0 > 0 && bColor >= 1) gColor -= s;
    }
    if (rColor < 1 && gColor <= 0 && bColor >= 1) rColor += s;
}

void createCube::ChangeRainbowTexture(eng::SceneObject ob) {
    if (cubeMaterials.empty()) return;
    ++rainbowNum;
    // The index advances before use, so from the start four materials are given in the order 1, 2,
    // 3, 0.
    if (rainbowNum >= static_cast<int>(cubeMaterials.size()) || rainbowNum < 0) rainbowNum = 0;
    auto r = ob.GetComponent<eng::MeshRenderer>();
    if (!r) r = ob.GetComponentInChildren<eng::MeshRenderer>();
    if (r) r->sharedMaterial = cubeMaterials[rainbowNum];
}

// --- modes ---

void createCube::StepMissile() {
    if (!engine().input().GetMouseButtonDown(0) || IsPointerOverUIObject()) return;
    if (!CastPointerRay(eng::kInfinity) || HitTag("DeletePlane")) return;
    if (!SceneBudget::CanPlace(engine(), missile)) return;
    Place(missile, hit.point);
    PlaySeMissile();
}

void createCube::StepBomb() {
    if (!engine().input().GetMouseButtonDown(0) || IsPointerOverUIObject()) return;
    if (!CastPointerRay(eng::kInfinity) || HitTag("DeletePlane")) return;
    if (!SceneBudget::CanPlace(engine(), detonator)) return;
    Place(detonator, hit.point);
}

void createCube::StepCube() {
    if (!engine().input().GetMouseButton(0) || IsPointerOverUIObject()) return;
    if (!CastPointerRay(eng::kInfinity) || HitTag("DeletePlane")) return;
    // Real seconds: the game-speed slider must not change the cube rate. A paused game has no
    // scaled time to divide, so the unscaled frame time stands in for it.
    const eng::Time& t = engine().time();
    // At time scale 0.5 a scaled frame of 0.01 s counts as 0.02 s.
    time += t.timeScale() > 0 ? t.deltaTime() / t.timeScale() : t.unscaledDeltaTime();
    // At 60 frames per second four frames gather about 0.067 s, so a held pointer gives a cube
    // every fourth frame. A budget refusal below leaves time above the interval, so the next frame
    // tries again.
    if (time < kCubeInterval) return;
    if (!SceneBudget::CanAddBodies(engine(), 1)) return;

    eng::Vector3 target;
    eng::Ref<CubeController> column;
    // A hit cube that belongs to a CubeController stands for its column, so the new cube goes
    // above the column's top wherever on the cube the pointer is.
    if (HitTag("Cube")) column = hit.gameObject().GetComponentInParent<CubeController>();
    if (column) {
        eng::Vector3 top = column->TopPosition();
        target = {top.x, top.y + cubeSize + 0.05f, top.z};
    } else {
        // With cubeSize 1, a hit at x 2.4 and height 0 puts the cube at x 2 and height 0.55: half
        // a cube plus a small gap, so that it does not start inside the surface.
        target = {eng::Mathf::Round(hit.point.x), hit.point.y + cubeSize * 0.5f + 0.05f,
                  eng::Mathf::Round(hit.point.z)};
    }
    // The primitive is built from scratch, so its body, CubeController and tag are added here;
    // without the last two the column lookup above would not recognise it later.
    if (qualitySet == 2) {
        ColorChange();
        eng::SceneObject ob = eng::CreatePrimitive(engine(), eng::PrimitiveType::Cube);
        ob.SetPosition(target);
        ob.AddComponent<eng::Rigidbody>()->SetInterpolation(eng::RigidbodyInterpolation::Interpolate);
        if (auto r = ob.GetComponent<eng::MeshRenderer>()) r->SetColor({rColor, gColor, bColor, 1});
        ob.AddComponent<CubeController>();
        ob.SetTag("Cube");
    } else {
        ChangeRainbowTexture(Place(cubeNormalPref, target));
    }
    // Reset to zero rather than reduced by the interval, so a slow frame does not lead to a burst
    // of cubes afterwards.
    time = 0;
    ++materialCounter;
    PlaySeCreate();
}

void createCube::StepCube5_5() {
    if (!engine().input().GetMouseButtonDown(0) || IsPointerOverUIObject()) return;
    if (!CastPointerRay(eng::kInfinity) || HitTag("DeletePlane")) return;
    if (!SceneBudget::CanPlace(engine(), cube5Pref)) return;
    PlaceLoosePieces(cube5Pref, {hit.point.x, hit.point.y + 0.51f, hit.point.z}, eng::Quaternion::Identity());
    materialCounter += 91;
    PlaySeCreate();
}

void createCube::StepBall() {
    if (!engine().input().GetMouseButton(0) || IsPointerOverUIObject()) return;
    eng::Ray ray;
    // A ray ending on the clean-up volume still throws: the ball flies along the ray anyway.
    if (!CastPointerRay(eng::kInfinity, &ray)) return;
    // Game time is used here, so a paused game throws nothing and a slowed one throws less often
    // per real second.
    time += engine().time().deltaTime();
    if (time < kSpawnInterval) return;
    if (!SceneBudget::CanAddBodies(engine(), 1)) return;
    // The direction is normalised first so that power is the launch speed itself, 30 by default.
    eng::Vector3 velocity = ray.direction.Normalized() * power;
    if (qualitySet == 2) {
        ColorChange();
        eng::SceneObject ob = eng::CreatePrimitive(engine(), eng::PrimitiveType::Sphere);
        ob.SetPosition(mainCamera.position());
        if (auto r = ob.GetComponent<eng::MeshRenderer>()) r->SetColor({rColor, gColor, bColor, 1});
        auto body = ob.AddComponent<eng::Rigidbody>();
        body->SetInterpolation(eng::RigidbodyInterpolation::Interpolate);
        body->SetVelocity(velocity);
    } else {
        eng::SceneObject ob = Place(sphereNormalPref, mainCamera.position() - eng::Vector3{0, 0.85f, 0});
        ChangeRainbowTexture(ob);
        if (auto body = ob.GetComponent<eng::Rigidbody>()) body->SetVelocity(velocity);
    }
    time = 0;
    ++materialCounter;
    PlaySeCreate();
}

void createCube::StepDominoV() {
    if (!engine().input().GetMouseButton(0) || IsPointerOverUIObject()) return;
    if (!CastPointerRay(eng::kInfinity) || HitTag("DeletePlane")) return;
    eng::Vector3 c{hit.point.x, hit.point.y + kDominoLift, hit.point.z};
    eng::Vector3 p{beforePosX, beforePosY, beforePosZ};
    // Both points include the lift, so on level ground this is the floor distance from the last
    // domino: 1.2 places nothing, 1.4 places one. Spacing thus follows pointer travel, not time. A
    // hit on a domino is ignored so that a drag does not stack them.
    if (eng::Vector3::Distance(p, c) <= kDominoStep || HitTag("Domino")) return;
    if (!SceneBudget::CanPlace(engine(), domino)) return;
    eng::SceneObject ob = Place(domino, c);
    // Face the previous domino, turning about the vertical axis only. The quaternion is normalised
    // again after dropping its x and z parts so the domino keeps its size.
    eng::Quaternion q = eng::Quaternion::LookRotation(p - c, eng::Vector3::Up());
    q.x = 0;
    q.z = 0;
    ob.SetRotation(q.Normalized());
    eng::Vector3 placed = ob ? ob.position() : c;
    // This memory outlives the drag and is shared with the row props of the prop panels, so the
    // first domino of a new drag faces whichever of them was placed last.
    beforePosX = placed.x, beforePosY = placed.y, beforePosZ = placed.z;
    ChangeRainbowTexture(ob);
    ++materialCounter;
    PlaySeCreate();
}

void createCube::StepBridge() {
    if (!engine().input().GetMouseButtonDown(0) || IsPointerOverUIObject()) return;
    if (!CastPointerRay(eng::kInfinity) || HitTag("DeletePlane")) return;
    if (!SceneBudget::CanPlace(engine(), bridge)) return;
    PlaceLoosePieces(bridge, hit.point + eng::Vector3{0, 0.1f, 0}, mainCamera.rotation());
    materialCounter += 3;
    PlaySeCreate();
}

void createCube::StepWedge() {
    if (!engine().input().GetMouseButton(0) || IsPointerOverUIObject()) return;
    if (!CastPointerRay(eng::kInfinity) || HitTag("DeletePlane")) return;
    time += engine().time().deltaTime();
    if (time < kSpawnInterval) return;
    if (!SceneBudget::CanPlace(engine(), wedge)) return;
    const eng::Vector3 turn{-135, 90, 0};
    eng::Vector3 base = HitTag("Cube") ? hit.gameObject().position() : hit.point;
    eng::SceneObject ob = Place(wedge, base + eng::Vector3{0, 1, 0}, eng::Quaternion::Euler(turn));
    // Replaces the rotation passed to Place; the fixed turn is then applied on top of the
    // camera's, so the order of these two calls sets the final pose.
    ob.SetRotation(mainCamera.rotation());
    ob.Rotate(turn);
    time = 0;
    ++materialCounter;
    PlaySeCreate();
}

void createCube::StepDelete() {
    if (!engine().input().GetMouseButtonDown(0) || IsPointerOverUIObject()) return;
    if (!CastPointerRay(eng::kInfinity) || HitTag("DeletePlane")) return;
    if (HitTag("Floor") || HitTag("Animal") || HitTag("Tank") || HitTag("HerdChild")) return;
    eng::SceneObject ob = hit.gameObject();
    if (HitTag("Human")) {
        // The hit may be on a part of the figure, so the root is destroyed to take the whole of
        // it.
        engine().Destroy(ob.root());
        --materialCounter;
    } else if (HitTag("Turret")) {
        // The turret is the topmost object of the "Turret" hierarchy under the pointer.
        eng::SceneObject top = ob;
        while (top.parent().CompareTag("Turret")) top = top.parent();
        // Its weapon controller removes it (keeping what its second socket holds).
        if (auto controller = top.GetComponent<eng::WeaponController>())
            controller->RemoveTurret();
        else
            engine().Destroy(top);
        if (turretManager) turretManager->DeleteTurret();
        --materialCounter;
    } else {
        eng::SceneObject parent = ob.parent();
        // A Breakable hit whose parent has a Rigidbody is treated as part of that body, so the
        // parent goes as a whole; otherwise just the hit object does.
        bool fragment = HitTag("Breakable") && parent.GetComponent<eng::Rigidbody>();
        engine().Destroy(fragment ? parent : ob);
    }
    PlaySeCreate();
}

void createCube::StepBlock() {
    eng::Input& in = engine().input();
    // A block takes several frames: the press fixes startPos, later frames move endPos and the
    // line, and the release builds it. The interface test applies to the press alone, so a drag
    // may pass over interface elements.
    if (!isDragging) {
        if (!in.GetMouseButtonDown(0) || IsPointerOverUIObject()) return;
        if (!CastPointerRay(kBlockStartReach) || HitTag("DeletePlane")) return;
        isDragging = true;
        startPos = hit.point;
        if (lineRen) lineRen->SetPosition(0, startPos);
        return;
    }
    if (!CastPointerRay(eng::kInfinity)) return;
    endPos = hit.point;
    lineOb.SetActive(true);
    if (lineRen) lineRen->SetPosition(1, endPos);
    if (!in.GetMouseButtonUp(0)) return;
    // A budget refusal ends the drag as well; without the reset the next frame would still be
    // dragging.
    if (!SceneBudget::CanPlace(engine(), cubeNormalPref)) {
        lineOb.SetActive(false);
        isDragging = false;
        return;
    }

    eng::SceneObject ob = Place(cubeNormalPref, startPos);
    eng::Vector3 s = ob.localScale();
    // A drag from (0, 0, 0) to (0, 0, 6) gives a z scale of 6 and a centre at (0, 2, 3). A click
    // without movement still gets 1 instead of a flat block.
    s.z = std::max(eng::Vector3::Distance(startPos, endPos), 1.0f);
    ob.SetLocalScale(s);
    ob.SetRotation(eng::Quaternion::LookRotation(startPos - endPos));
    ob.SetPosition((startPos + endPos) * 0.5f + eng::Vector3{0, 2, 0});
    ChangeRainbowTexture(ob);
    ++materialCounter;
    PlaySeCreate();
    lineOb.SetActive(false);
    isDragging = false;
}

void createCube::StepTurret() {
    if (!engine().input().GetMouseButtonDown(0) || IsPointerOverUIObject()) return;
    // A missing manager or a refusal from it stops the step before the ray is cast.
    if (!turretManager || !turretManager->CanAddTurret()) return;
    if (!CastPointerRay(eng::kInfinity) || HitTag("DeletePlane")) return;
    if (!SceneBudget::CanPlace(engine(), turret)) return;
    eng::SceneObject ob = Place(turret, hit.point + eng::Vector3{0, 0.05f, 0}, mainCamera.rotation());
    ++materialCounter;
    PlaySeCreate();
    // The manager is told of the new turret here and of its removal in StepDelete, so the two
    // calls have to stay paired.
    turretManager->AddTurret(ob);
}

}  // namespace game
