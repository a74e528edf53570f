#include "game/destruction/TankMover.h"

#include <algorithm>

#include "engine_api/AutoAim.h"
#include "engine_api/Engine.h"
#include "engine_api/Input.h"
#include "engine_api/LauncherController.h"
#include "engine_api/Physics.h"
#include "game/destruction/TankFireSystem.h"
#include "game/stages/StageManager.h"

namespace game {

namespace {
constexpr float kDegToRad = 0.017453292f;
/// Slow motion below this scale no longer speeds the hull up further (the world barely moves then).
constexpr float kLeastTimeScale = 0.05f;
}  // namespace

void TankMover::Start() {
    isAuto = false;
    eng::SceneObject self = gameObject();
    weapon = self.GetComponentInChildren<eng::LauncherController>(true);
    if (head)
        if (auto aim = head.GetComponent<eng::AutoAim>()) aim->SetEnabled(false);
    SetStageBounds();
    if (eng::SceneObject canvas = engine().Find("CanvasTank"))
        if (auto controls = canvas.GetComponent<TankFireSystem>()) controls->SetTank(*this);
}

void TankMover::SetStageBounds() {
    switch (StageManager::currentStageNo) {
        case 0:
            minPos = {-39, 0.7f, -39};
            maxPos = {39, 100, 39};
            break;
        case 6:
            minPos = {-120, -2.75f, -120};
            maxPos = {120, 120, 180};
            break;
        default:
            minPos = {-250, 0, -250};
            maxPos = {250, 100, 250};
    }
}

void TankMover::Update() {
    eng::Engine& e = engine();
    const float dt = e.time().unscaledDeltaTime();
    if (isFire && weapon) weapon->Launch();

    jPos = e.input().Joystick("Movement");
    jRot = e.input().Joystick("Rotate");

    rotateSpeedX = 0;
    const double jx = jRot.x, jy = jRot.y, dead = asobi;
    if (dead * dead < jx * jx + jy * jy) {
        rotateSpeedX = jRot.x * TurnSpeed * dt;
        rotateSpeedY = -(jRot.y * TurnSpeed * dt);
        if (head) head.Rotate({rotateSpeedY, 0, 0}, true);
    }
    driveSpeed_ = 0;
    if (jPos.x < -asobi || jPos.x > asobi || jPos.y < -asobi || jPos.y > asobi) driveSpeed_ = jPos.y * Speed;
    turnRate_ = dt > 0 ? rotateSpeedX / dt * kDegToRad : 0;

    // The physics world runs on game time: stretch the velocities so the hull covers its distance per
    // real second also in slow motion.
    const float scale = std::max(e.time().timeScale(), kLeastTimeScale);
    driveSpeed_ /= scale;
    turnRate_ /= scale;
    auto body = gameObject().GetComponent<eng::Rigidbody>();
    if (body && !body->isKinematic()) {
        FixedUpdate();
    } else {
        // Without a dynamic body the hull is moved directly.
        eng::SceneObject self = gameObject();
        self.Rotate({0, rotateSpeedX, 0}, true);
        self.SetPosition(self.position() + self.forward() * (jPos.y * Speed * dt * (driveSpeed_ != 0)));
    }

    if (head) {
        rotateX = head.localEulerAngles().x;
        if (rotateX > 180) rotateX -= 360;
        if (rotateX > 25) {
            head.SetLocalRotation(eng::Quaternion::Euler(25, 0, 0));
        } else if (rotateX < -30) {
            head.SetLocalRotation(eng::Quaternion::Euler(330, 0, 0));
        }
    }

    eng::SceneObject self = gameObject();
    eng::Vector3 now = body ? body->position() : self.position();
    pos = now;
    pos.x = std::clamp(pos.x, minPos.x, maxPos.x);
    pos.z = std::clamp(pos.z, minPos.z, maxPos.z);
    pos.y = std::clamp(pos.y, minPos.y, maxPos.y);
    if (pos.x != now.x || pos.y != now.y || pos.z != now.z) {
        if (body) {
            // Stop the motion that carried it out, so it rests against the bound.
            eng::Vector3 v = body->velocity();
            if (pos.x != now.x) v.x = 0;
            if (pos.y != now.y) v.y = 0;
            if (pos.z != now.z) v.z = 0;
            body->SetVelocity(v);
            body->MovePosition(pos);
        }
        self.SetPosition(pos);
    }
}

void TankMover::FixedUpdate() {
    auto body = gameObject().GetComponent<eng::Rigidbody>();
    if (!body || body->isKinematic()) return;
    // The tracks grip: the hull goes where it points at the driven speed; gravity keeps the fall.
    eng::Vector3 forward = gameObject().forward();
    forward.y = 0;
    float m = forward.Magnitude();
    forward = m > 0 ? forward / m : eng::Vector3::Forward();
    eng::Vector3 v = body->velocity();
    eng::Vector3 want = forward * driveSpeed_;
    // Never drive past the stage bounds within the step: the hull stops on the bound, not beyond it.
    const float step = engine().time().fixedDeltaTime();
    const eng::Vector3 at = body->position();
    if (step > 0) {
        want.x = std::clamp(want.x, (minPos.x - at.x) / step, (maxPos.x - at.x) / step);
        want.z = std::clamp(want.z, (minPos.z - at.z) / step, (maxPos.z - at.z) / step);
    }
    if (want.x != v.x || want.z != v.z) body->SetVelocity({want.x, v.y, want.z});
    eng::Vector3 w = body->angularVelocity();
    if (w.y != turnRate_ || w.x != 0 || w.z != 0) body->SetAngularVelocity({0, turnRate_, 0});
}

void TankMover::Fire(bool fire) {
    isFire = fire;
    if (fire && weapon) weapon->Launch();
}

void TankMover::SwitchWeapon() {
    if (weapon) weapon->NextWeapon();
}

void TankMover::SwitchAutoMode() {
    isAuto = !isAuto;
    if (head)
        if (auto aim = head.GetComponent<eng::AutoAim>()) aim->SetEnabled(isAuto);
}

void TankMover::Dead() {
    engine().Destroy(gameObject());
}

void TankMover::RemapReferences(const eng::CloneMap& map) {
    weapon = map.Map(weapon);
    head = map.Map(head);
}

}  // namespace game
