// Virtual cameras, dollies and the live camera that blends between them.

#include "engine_api/PathCameras.h"

#include <algorithm>

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"

namespace eng {

namespace {

/// Smooth start and end of a blend.
float SmoothStep(float t) {
    // The clamp keeps t from overshooting the end pose. The curve is flat at both ends: 0.25 gives
    // about 0.156, 0.5 gives 0.5.
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

Vector3 VirtualCamera::StatePosition() const {
    // Moves the camera's object to the dolly's current path position first, so the result does not
    // depend on when the dolly was last placed.
    if (CameraDolly* d = dolly().get()) d->Place();
    return gameObject().position();
}

Quaternion VirtualCamera::StateRotation() const {
    SceneObject self = gameObject();
    if (lookAt && lookAt.activeInHierarchy()) {
        Vector3 to = lookAt.position() - self.position();
        // Closer than about 0.0001 units there is no usable direction, so the object's own
        // rotation applies.
        if (to.SqrMagnitude() > 1e-8f) return Quaternion::LookRotation(to);
    }
    return self.rotation();
}

void VirtualCamera::RemapReferences(const CloneMap& map) {
    lookAt = map.Map(lookAt);
}

void CameraDolly::Place() {
    SplinePath* p = path.get();
    SceneObject self = gameObject();
    if (!p || !self) return;
    Vector3 at = p->EvaluatePosition(pathPosition, positionUnits);
    if (faceAlongPath)
        self.SetPositionAndRotation(at, p->EvaluateOrientation(pathPosition, positionUnits));
    else
        self.SetPosition(at);
}

void CameraDolly::RemapReferences(const CloneMap& map) {
    path = map.Map(path);
}

Ref<VirtualCamera> LiveCamera::Choose() const {
    std::vector<Ref<VirtualCamera>> all =
        cameras.empty() ? engine().FindObjectsOfType<VirtualCamera>() : cameras;
    Ref<VirtualCamera> best;
    int bestPriority = 0;
    for (const Ref<VirtualCamera>& c : all) {
        VirtualCamera* v = c.get();
        if (!v || !v->isActiveAndEnabled()) continue;
        // The first usable camera is taken even with a negative priority; on equal priority the
        // earlier one stays.
        if (!best || v->priority > bestPriority) best = c, bestPriority = v->priority;
    }
    return best;
}

void LiveCamera::LateUpdate() {
    SceneObject self = gameObject();
    Ref<Camera> cam = self.GetComponent<Camera>();
    Ref<VirtualCamera> chosen = Choose();
    VirtualCamera* v = chosen.get();
    if (!v) {
        // The last pose stays on screen. With active_ empty, the next camera is cut to rather than
        // blended.
        active_ = {};
        return;
    }
    if (!(chosen == active_)) {
        // Blend from whatever is shown now; the first camera ever chosen is cut to.
        fromPosition_ = self.position();
        fromRotation_ = self.rotation();
        fromFov_ = cam ? cam->fieldOfView : v->fieldOfView;
        blendLeft_ = hasPose_ && active_ ? blendTime : 0;
        active_ = chosen;
    }
    // The position must come first: it places the dolly, which can also turn the object, and the
    // look-at direction is measured from the new position.
    Vector3 pos = v->StatePosition();
    Quaternion rot = v->StateRotation();
    float fov = v->fieldOfView;
    if (blendLeft_ > 0) {
        // Unscaled time keeps the blend running while the game is paused or slowed.
        blendLeft_ = std::max(0.0f, blendLeft_ - engine().time().unscaledDeltaTime());
        float t = SmoothStep(blendTime > 0 ? 1 - blendLeft_ / blendTime : 1);
        // The target pose is fresh each frame, so the blend ends on the camera even if it moves.
        pos = Vector3::Lerp(fromPosition_, pos, t);
        rot = Quaternion::Slerp(fromRotation_, rot, t);
        fov = fromFov_ + (fov - fromFov_) * t;
    }
    self.SetPositionAndRotation(pos, rot);
    if (cam) cam->fieldOfView = fov;
    hasPose_ = true;
}

void LiveCamera::RemapReferences(const CloneMap& map) {
    for (Ref<VirtualCamera>& c : cameras) c = map.Map(c);
}

}  // namespace eng
