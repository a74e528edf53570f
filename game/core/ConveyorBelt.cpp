#include "game/core/ConveyorBelt.h"

#include <algorithm>
#include <cmath>

#include "engine_api/Engine.h"

namespace game {

namespace {
/// Share of a carried load's spin taken away per second of contact.
constexpr float kSpinDamping = 6;
}  // namespace

eng::Vector3 ConveyorBelt::DirectionAt(eng::Vector3 worldPoint) const {
    eng::SceneObject o = gameObject();
    if (path.size() < 2) return o.forward();
    eng::Vector3 p = o.InverseTransformPoint(worldPoint);
    float best = eng::kInfinity;
    eng::Vector3 dir = path[1] - path[0];
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        eng::Vector3 a = path[i], ab = path[i + 1] - a;
        float len2 = ab.SqrMagnitude();
        if (len2 <= 0) continue;
        float t = std::clamp(eng::Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
        float d = (a + ab * t - p).SqrMagnitude();
        if (d < best) best = d, dir = ab;
    }
    return o.TransformDirection(dir).Normalized();
}

void ConveyorBelt::Drive(const eng::Collision& c) {
    eng::Rigidbody* body = c.rigidbody.get();
    if (!body || body->isKinematic() || c.contacts.empty()) return;
    // The contact normal points from the load towards the belt: a load on top pushes down.
    eng::Vector3 n;
    eng::Vector3 at;
    for (const eng::ContactPoint& p : c.contacts) n -= p.normal, at += p.point;
    n = n.Normalized();
    at = at * (1.0f / static_cast<float>(c.contacts.size()));
    if (eng::Vector3::Dot(n, gameObject().up()) < minUpDot) return;

    eng::Vector3 dir = DirectionAt(at);
    eng::Vector3 v = body->velocity();
    eng::Vector3 along = v - n * eng::Vector3::Dot(v, n);
    eng::Vector3 slip = dir * speed - along;
    float g = engine().physics().gravity().Magnitude();
    float most = grip * g * engine().time().fixedDeltaTime();
    float m = slip.Magnitude();
    if (m <= 0) return;
    if (m > most) slip = slip * (most / m);
    body->AddForce(slip, eng::ForceMode::VelocityChange);
    // The belt takes the spin out of what it carries, as the friction of a real belt would.
    float keep = std::max(0.0f, 1.0f - kSpinDamping * engine().time().fixedDeltaTime());
    body->SetAngularVelocity(body->angularVelocity() * keep);
}

}  // namespace game
