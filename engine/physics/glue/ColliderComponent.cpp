// The collider components: shape fields kept here; any change rebuilds the body that holds the collider.
#include <algorithm>
#include <cmath>

#include "engine/core/EngineAccess.h"
#include "engine/physics/glue/GlueHelpers.h"
#include "engine/physics/glue/PhysicsSystem.h"
#include "engine_api/Engine.h"

namespace eng {

namespace {

Vector3 Clamp(Vector3 p, Vector3 lo, Vector3 hi) {
    return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
}

// Nearest point to `p` on the segment a-b.
Vector3 OnSegment(Vector3 p, Vector3 a, Vector3 b) {
    Vector3 ab = b - a;
    float len2 = ab.SqrMagnitude();
    float t = len2 > 0 ? std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

// Nearest point of a ball around a core point `c` (p itself when inside).
Vector3 OnBall(Vector3 p, Vector3 c, float r) {
    Vector3 d = p - c;
    float m = d.Magnitude();
    return m <= r ? p : c + d * (r / m);
}

float MaxAbs(float a, float b) {
    return std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

Collider::Collider(const Collider& o)
    : Component(o),
      center_(o.center_),
      isTrigger_(o.isTrigger_),
      friction_(o.friction_),
      bounciness_(o.bounciness_) {}

Collider::~Collider() = default;

void Collider::SetIsTrigger(bool on) {
    isTrigger_ = on;
    ShapeChanged();
}
void Collider::SetCenter(Vector3 c) {
    center_ = c;
    ShapeChanged();
}
void Collider::SetFriction(float f) {
    friction_ = f;
    ShapeChanged();
}
void Collider::SetBounciness(float b) {
    bounciness_ = b;
    ShapeChanged();
}

void Collider::OnEnable() {
    ShapeChanged();
}
void Collider::OnDisable() {
    if (!IsValid()) return;
    if (PhysicsSystem* sys = PhysicsSystem::Of(engine())) sys->MarkColliderDirty(*this);
}

void Collider::ShapeChanged() {
    if (!IsValid() || !EngineAccess::EnableCalled(*this)) return;
    if (PhysicsSystem* sys = PhysicsSystem::Of(engine())) sys->MarkColliderDirty(*this);
}

Ref<Rigidbody> Collider::attachedRigidbody() const {
    if (!IsValid()) return {};
    return Ref<Rigidbody>(glue::NearestRigidbody(gameObject()));
}

// Worked out in the collider's object space; under non-uniform scale the result is approximate.
Vector3 Collider::ClosestPoint(Vector3 p) const {
    SceneObject o = gameObject();
    if (!o) return p;
    Vector3 s = o.lossyScale();
    if (auto* box = dynamic_cast<const BoxCollider*>(this)) {
        Vector3 h = box->size() * 0.5f;
        Quaternion turn = box->orientation();
        Vector3 local = turn.Inverse() * (o.InverseTransformPoint(p) - center_);
        return o.TransformPoint(turn * Clamp(local, -h, h) + center_);
    }
    if (auto* sphere = dynamic_cast<const SphereCollider*>(this)) {
        float r = std::fabs(sphere->radius()) * std::max(MaxAbs(s.x, s.y), std::fabs(s.z));
        return OnBall(p, o.TransformPoint(center_), r);
    }
    if (auto* cap = dynamic_cast<const CapsuleCollider*>(this)) {
        int axis = std::clamp(cap->direction(), 0, 2);
        float radialScale = axis == 0 ? MaxAbs(s.y, s.z) : axis == 1 ? MaxAbs(s.x, s.z) : MaxAbs(s.x, s.y);
        float r = std::fabs(cap->radius()) * radialScale;
        // The core segment, in object space, ends radius short of each end (in world units).
        float axisScale = std::max(std::fabs(s[axis]), 1e-6f);
        float half = std::max(0.0f, std::fabs(cap->height()) * 0.5f - r / axisScale);
        Vector3 d;
        d[axis] = half;
        Vector3 a = o.TransformPoint(center_ - d), b = o.TransformPoint(center_ + d);
        return OnBall(p, OnSegment(p, a, b), r);
    }
    if (auto* mesh = dynamic_cast<const MeshCollider*>(this)) {
        if (mesh->vertices().empty()) return o.TransformPoint(center_);
        // The mesh's bounding box stands in for the mesh.
        Vector3 lo = mesh->vertices().front(), hi = lo;
        for (Vector3 v : mesh->vertices()) {
            lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
            hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
        }
        Vector3 local = o.InverseTransformPoint(p) - center_;
        return o.TransformPoint(Clamp(local, lo, hi) + center_);
    }
    return o.TransformPoint(center_);
}

}  // namespace eng
