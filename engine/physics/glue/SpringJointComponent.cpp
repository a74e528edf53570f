// The spring-joint component: a world spring created on Start and removed on disable or destruction.
#include "engine/core/EngineAccess.h"
#include "engine/physics/glue/GlueHelpers.h"
#include "engine/physics/glue/PhysicsSystem.h"
#include "engine_api/Engine.h"

namespace eng {

SpringJoint::SpringJoint(const SpringJoint& o)
    : ComponentT<SpringJoint>(o),
      connectedBody(o.connectedBody),
      anchor(o.anchor),
      connectedAnchor(o.connectedAnchor),
      autoConfigureConnectedAnchor(o.autoConfigureConnectedAnchor),
      spring(o.spring),
      damper(o.damper),
      minDistance(o.minDistance),
      maxDistance(o.maxDistance),
      breakForce(o.breakForce) {}

SpringJoint::~SpringJoint() = default;

void SpringJoint::RemapReferences(const CloneMap& m) {
    connectedBody = m.Map(connectedBody);
}

void SpringJoint::Start() {
    PhysicsSystem* sys = PhysicsSystem::Of(engine());
    if (!sys) return;
    if (autoConfigureConnectedAnchor) {
        // The connected anchor starts where this anchor is now: no stretch at the start.
        Vector3 worldAnchor = gameObject().TransformPoint(anchor);
        SceneObject other = connectedBody.gameObject();
        connectedAnchor = other ? other.InverseTransformPoint(worldAnchor) : worldAnchor;
    }
    sys->CreateSpring(*this);
}

void SpringJoint::OnEnable() {
    // Start makes the first spring; a re-enabled joint gets it back here.
    if (!EngineAccess::StartCalled(*this)) return;
    if (PhysicsSystem* sys = PhysicsSystem::Of(engine())) sys->CreateSpring(*this);
}

void SpringJoint::OnDisable() {
    if (PhysicsSystem* sys = PhysicsSystem::Of(engine())) sys->RemoveSpring(*this);
}

}  // namespace eng
