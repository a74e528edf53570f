#pragma once
// What one scene object looks like at one moment, as far as undo and rewind put it back: its pose,
// scale and active flag, the pose, velocities and sleep of every rigid body in its hierarchy, and a
// structural fingerprint (objects and components in the hierarchy) that tells when pose alone can no
// longer put it back.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine_api/Math.h"
#include "engine_api/SceneObject.h"

namespace game {

/// One rigid body at one moment (world space).
struct BodyState {
    eng::Vector3 position;
    eng::Quaternion rotation;
    eng::Vector3 velocity;
    eng::Vector3 angularVelocity;
    bool sleeping = true;
};

/// A plain value: copy and store freely; it holds no handle.
class ObjectState {
  public:
    /// The state of `obj` now (its world pose, and the bodies of its whole hierarchy, depth first);
    /// a default state for none.
    static ObjectState Capture(eng::SceneObject obj);
    /// Puts `obj` back into this state: active flag, scale, pose, then every body's pose, velocities and
    /// sleep, matched in the same depth-first order (bodies beyond the shorter list are left alone).
    /// Nothing for none.
    void ApplyTo(eng::SceneObject obj) const;
    /// True when `o` differs by more than `tolerance` in a position, rotation or velocity component, in a
    /// body's sleep, in scale or active flag, or in structure.
    bool Differs(const ObjectState& o, float tolerance) const;
    /// True when the hierarchy's object or component count differs (a piece detached or destroyed, a
    /// component added): pose alone cannot put such an object back.
    bool StructureDiffers(const ObjectState& o) const {
        return objectCount != o.objectCount || componentCount != o.componentCount;
    }
    /// Heap and inline bytes this state holds.
    size_t bytes() const { return sizeof(ObjectState) + bodies.capacity() * sizeof(BodyState); }

    eng::Vector3 position;
    eng::Quaternion rotation;
    eng::Vector3 localScale{1, 1, 1};
    bool activeSelf = true;
    /// Objects and components in the whole hierarchy.
    uint32_t objectCount = 0;
    uint32_t componentCount = 0;
    /// Every rigid body of the hierarchy, depth first (the object's own first when it has one).
    std::vector<BodyState> bodies;
};

}  // namespace game
