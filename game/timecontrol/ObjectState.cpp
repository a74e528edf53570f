/*
 * Records an object's pose, flags and rigid bodies, writes them back and compares two such
 * records. Capture and ApplyTo share one depth-first walk, and that order alone pairs a stored
 * body with a live one, since no handles are kept.
 */
#include "game/timecontrol/ObjectState.h"

#include <cmath>

#include "engine_api/Engine.h"
#include "engine_api/Physics.h"

namespace game {

namespace {

/// Calls `f(object, body)` for every object of the hierarchy, depth first, with its rigid body (or
/// null); returns the number of components seen. The body pointer is valid during the call only.
template <class F>
uint32_t Walk(eng::SceneObject obj, F&& f) {
    uint32_t components = 0;
    std::vector<eng::SceneObject> stack{obj};
    while (!stack.empty()) {
        eng::SceneObject o = stack.back();
        stack.pop_back();
        eng::Rigidbody* body = nullptr;
        for (eng::Component* c : o.RawComponents()) {
            ++components;
            // Only the first rigid body of an object is passed on, though every component is
            // counted.
            if (!body) body = dynamic_cast<eng::Rigidbody*>(c);
        }
        f(o, body);
        // Pushed in reverse so that the first child is popped first: a root with children A and B
        // is visited as root, A, everything under A, then B.
        for (int i = o.childCount() - 1; i >= 0; --i) stack.push_back(o.GetChild(i));
    }
    return components;
}

bool Near(eng::Vector3 a, eng::Vector3 b, float t) {
    return std::fabs(a.x - b.x) <= t && std::fabs(a.y - b.y) <= t && std::fabs(a.z - b.z) <= t;
}

// The four differences are summed and held against 4 * t, so t limits their average. With t =
// 0.01, a sum of up to 0.04 counts as near.
bool Near(eng::Quaternion a, eng::Quaternion b, float t) {
    // q and -q are the same turn.
    float same = std::fabs(a.x - b.x) + std::fabs(a.y - b.y) + std::fabs(a.z - b.z) + std::fabs(a.w - b.w);
    float flip = std::fabs(a.x + b.x) + std::fabs(a.y + b.y) + std::fabs(a.z + b.z) + std::fabs(a.w + b.w);
    return std::fmin(same, flip) <= 4 * t;
}

}  // namespace

ObjectState ObjectState::Capture(eng::SceneObject obj) {
    ObjectState s;
    if (!obj) return s;
    s.position = obj.position();
    s.rotation = obj.rotation();
    s.localScale = obj.localScale();
    s.activeSelf = obj.activeSelf();
    s.componentCount = Walk(obj, [&](eng::SceneObject o, eng::Rigidbody* body) {
        ++s.objectCount;
        if (!body) return;
        BodyState b;
        b.position = o.position();
        b.rotation = o.rotation();
        b.velocity = body->velocity();
        b.angularVelocity = body->angularVelocity();
        b.sleeping = body->IsSleeping();
        s.bodies.push_back(b);
    });
    return s;
}

void ObjectState::ApplyTo(eng::SceneObject obj) const {
    if (!obj) return;
    if (obj.activeSelf() != activeSelf) obj.SetActive(activeSelf);
    obj.SetLocalScale(localScale);
    // The root goes first because moving it carries its children along; the world poses of their
    // bodies are set afterwards, parents before children.
    obj.SetPositionAndRotation(position, rotation);
    size_t next = 0;
    Walk(obj, [&](eng::SceneObject o, eng::Rigidbody* body) {
        if (!body || next >= bodies.size()) return;
        // The index advances for kinematic bodies too, which return below without velocities or
        // sleep; otherwise later bodies would get the wrong entry.
        const BodyState& b = bodies[next++];
        if (o != obj) o.SetPositionAndRotation(b.position, b.rotation);
        if (body->isKinematic()) return;
        body->SetVelocity(b.velocity);
        body->SetAngularVelocity(b.angularVelocity);
        if (b.sleeping)
            body->Sleep();
        else
            body->WakeUp();
    });
}

bool ObjectState::Differs(const ObjectState& o, float t) const {
    // Equal body counts are established here, which lets the loop below index both lists together.
    if (StructureDiffers(o) || activeSelf != o.activeSelf || bodies.size() != o.bodies.size()) return true;
    if (!Near(position, o.position, t) || !Near(rotation, o.rotation, t) ||
        !Near(localScale, o.localScale, t))
        return true;
    for (size_t i = 0; i < bodies.size(); ++i) {
        const BodyState &a = bodies[i], &b = o.bodies[i];
        if (a.sleeping != b.sleeping || !Near(a.position, b.position, t) ||
            !Near(a.rotation, b.rotation, t) || !Near(a.velocity, b.velocity, t) ||
            !Near(a.angularVelocity, b.angularVelocity, t))
            return true;
    }
    return false;
}

}  // namespace game
