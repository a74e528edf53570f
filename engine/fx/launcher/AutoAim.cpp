/*
 * Aims a launcher head at the nearest tagged object in range and fires once it points closely
 * enough. Each update picks the target afresh, turns the head by a limited step and then measures
 * the remaining angle to decide on firing. The rate of fire is left to LauncherController, whose
 * Launch refuses while it is cooling down.
 */
#include "engine_api/AutoAim.h"

#include <algorithm>
#include <cmath>

#include "engine_api/Engine.h"
#include "engine_api/LauncherController.h"
#include "engine_api/Physics.h"

namespace eng {

namespace {

float AngleBetween(Vector3 a, Vector3 b) {
    float m = a.Magnitude() * b.Magnitude();
    // A vector without length has no direction, so it gets the widest angle.
    if (m <= 0) return 180;
    // Rounding can push the ratio just past 1, where acos would return NaN.
    float c = std::clamp(Vector3::Dot(a, b) / m, -1.0f, 1.0f);
    return std::acos(c) * 57.29578f;
}

}  // namespace

SceneObject AutoAim::Pick() const {
    SceneObject head = gameObject();
    SceneObject vehicle = head.root();
    const Vector3 from = head.position();
    SceneObject best;
    // Starting at the range also rejects objects whose collider reaches into the sphere while
    // their own position lies outside it.
    float bestDistance = range;
    for (const Ref<Collider>& c : engine().physics().OverlapSphere(from, range)) {
        if (!c || c->isTrigger()) continue;
        SceneObject o = c->attachedRigidbody() ? c->attachedRigidbody()->gameObject() : c->gameObject();
        if (!o || o == vehicle || o.IsChildOf(vehicle) || o.isDestroying()) continue;
        // An empty tag list matches nothing, so no target is found.
        if (std::find(targetTags.begin(), targetTags.end(), o.tag()) == targetTags.end()) continue;
        Vector3 to = o.position() - from;
        float d = to.Magnitude();
        // The angle is measured from the head's current forward axis, so a fieldOfView of 60
        // accepts targets up to 60 degrees to either side.
        if (d >= bestDistance || AngleBetween(head.forward(), to) > fieldOfView) continue;
        best = o;
        bestDistance = d;
    }
    return best;
}

void AutoAim::Update() {
    SceneObject head = gameObject();
    target_ = Pick();
    if (!target_) return;
    Vector3 to = target_.position() - head.position();
    if (to.Magnitude() <= 0) return;
    Quaternion want = Quaternion::LookRotation(to, head.root().up());
    Quaternion now = head.rotation();
    float angle = Quaternion::Angle(now, want);
    float step = turnSpeed * engine().time().deltaTime();
    // With turnSpeed 90 and a frame of 0.02 s the step is 1.8 degrees; at 18 degrees off, the head
    // covers a tenth of the way. Within one step it lands exactly on the target.
    head.SetRotation(angle <= step || angle <= 0 ? want : Quaternion::Slerp(now, want, step / angle));
    if (Quaternion::Angle(head.rotation(), want) <= fireAngle)
        if (LauncherController* l = launcher.get()) l->Launch();
}

void AutoAim::RemapReferences(const CloneMap& map) {
    launcher = map.Map(launcher);
}

}  // namespace eng
