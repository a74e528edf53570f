// Reading every body's state at once, for recorders that keep the scene's recent past.
#include "engine/physics/glue/PhysicsSystem.h"

#include "engine/core/EngineAccess.h"
#include "engine/core/ObjectStore.h"
#include "engine/physics/glue/GlueHelpers.h"

namespace eng {

void PhysicsSystem::ReadBodyStates(std::vector<BodyState>& out) {
    // Reads only: no sync, no push, so that recording every frame leaves the simulation exactly as
    // it would run unrecorded. Bodies built or moved by the game since the last step show as they
    // stand (objects at their new poses, bodies not yet rebuilt left out until the next step).
    out.clear();
    out.reserve(world_.BodyCount());
    for (const BodyRecord& r : records_) {
        if (!r.live || !r.owner) continue;
        BodyState s;
        s.object = r.owner;
        if (r.owner.isDestroying()) continue;
        ObjectPose pose = PoseOf(r.owner);
        s.position = pose.position;
        s.rotation = pose.rotation;
        switch (r.type) {
            case phys::BodyType::Static:
                s.kind = BodyKind::Static;
                break;
            case phys::BodyType::Kinematic:
                s.kind = BodyKind::Kinematic;
                s.sleeping = false;
                s.velocity = world_.GetVelocity(r.id);
                s.angularVelocity = world_.GetAngularVelocity(r.id);
                break;
            case phys::BodyType::Dynamic:
                s.kind = BodyKind::Dynamic;
                s.sleeping = world_.IsSleeping(r.id);
                if (!s.sleeping) {
                    s.velocity = world_.GetVelocity(r.id);
                    s.angularVelocity = world_.GetAngularVelocity(r.id);
                }
                break;
        }
        out.push_back(s);
    }
}

void PhysicsSystem::HoldPoseSync(bool hold) {
    poseSyncHeld_ = hold;
    // Queries during the hold pushed nothing: the next one looks at every body again.
    if (!hold) pushedPoseWrites_ = ~uint64_t{0};
}

bool PhysicsSystem::RestoreSyncedPose(SceneObject o) {
    auto it = ownerSlots_.find(glue::Encode(o.index(), o.generation()));
    if (it == ownerSlots_.end()) return false;
    BodyRecord& r = records_[it->second];
    if (!r.live || !(r.owner == o)) return false;
    ObjectRecord* rec = EngineAccess::Store(engine_).Get(o.index(), o.generation());
    if (!rec) return false;
    if (rec->parent == kNoIndex) {
        // The stored values themselves: setting them through the object would normalise the rotation
        // once more and move it by a rounding step.
        rec->localPosition = r.lastWritten.position;
        rec->localRotation = r.lastWritten.rotation;
    } else {
        o.SetPositionAndRotation(r.lastWritten.position, r.lastWritten.rotation);
        r.lastWritten = PoseOf(o);
    }
    return true;
}

}  // namespace eng
