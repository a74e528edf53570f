/*
 * Wraps an effect object around a target's meshes and makes it pulse. FitTo() measures the target,
 * parents the object to it and stores the fitted scale, which Update() multiplies by a sine wave
 * each frame.
 */
#include "engine_api/MeshEffect.h"

#include <algorithm>
#include <cmath>

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"

namespace eng {

void MeshEffect::FitTo(SceneObject target) {
    if (!target) return;
    Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    bool any = false;
    for (const Ref<MeshRenderer>& r : target.GetComponentsInChildren<MeshRenderer>()) {
        // Skips the effect's own meshes; otherwise fitting again would measure the effect itself
        // and grow it.
        if (!r || !r->mesh || r.gameObject() == gameObject() || r.gameObject().IsChildOf(gameObject()))
            continue;
        const Vector3 a = r->mesh->boundsMin, b = r->mesh->boundsMax;
        // All eight corners are needed because a rotated child can put any of them at the
        // extremes. The bits of i pick the sides: 5 takes b.x, a.y, b.z.
        for (int i = 0; i < 8; ++i) {
            Vector3 corner{i & 1 ? b.x : a.x, i & 2 ? b.y : a.y, i & 4 ? b.z : a.z};
            Vector3 p = target.InverseTransformPoint(r.gameObject().TransformPoint(corner));
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
            any = true;
        }
    }
    if (!any) return;
    SceneObject self = gameObject();
    if (self.parent() != target) self.SetParent(target, false);
    self.SetLocalPosition((lo + hi) * 0.5f);
    self.SetLocalRotation(Quaternion::Identity());
    fittedScale_ = (hi - lo) * (1 + margin);
    self.SetLocalScale(fittedScale_);
}

void MeshEffect::Update() {
    phase_ += engine().time().deltaTime() * pulseRate * 6.2831853f;
    if (phase_ > 6.2831853f) phase_ -= 6.2831853f;
    // Scales from the stored fit, so pulses do not accumulate.
    gameObject().SetLocalScale(fittedScale_ * (1 + pulseAmount * std::sin(phase_)));
}

}  // namespace eng
