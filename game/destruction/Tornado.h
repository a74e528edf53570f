#pragma once
// The tornado: catches every rigid body within `radius`, pulls it straight toward itself (position
// set directly, faster for heavier bodies) and, while a caught body touches the tornado, swings it
// about the vertical axis through the world origin instead. Bodies farther than `radius` are let go;
// destroyed ones are forgotten in the next frame. Runs on game time, so slow motion slows it.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace game {

/// Hash of a scene object handle (index and generation), for the per-object flags.
struct SceneObjectHash {
    size_t operator()(const eng::SceneObject& o) const {
        return std::hash<uint64_t>()(static_cast<uint64_t>(o.index()) << 32 | o.generation());
    }
};

class Tornado : public eng::ComponentT<Tornado> {
  public:
    /// Pull rate, units per second per unit of mass.
    float pullInSpeed = 0.1f;
    /// Swing rate, degrees per second per unit of mass.
    float rotateSpeed = 1.25f;
    /// Catch radius, world units.
    float radius = 20;
    /// The caught objects, in the order they were caught.
    std::vector<eng::SceneObject> objectsToPullIn;
    /// Per caught object: true while it touches the tornado. Entries may outlive a place in the list.
    std::unordered_map<eng::SceneObject, bool, SceneObjectHash> objectsPulled;

    /// True while `o` is in the caught list.
    bool IsCaught(eng::SceneObject o) const;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const eng::Collision& c) override;
    void OnCollisionStay(const eng::Collision& c) override;
    void OnCollisionExit(const eng::Collision& c) override;

  private:
    void DropFarObjects();
    void CatchNewObjects();
    void Pull();
    void Swing();
    void Touch(const eng::Collision& c, bool touching);
    /// Index of each caught object in `objectsToPullIn`, kept in step with the list.
    std::unordered_map<eng::SceneObject, size_t, SceneObjectHash> caught_;
};

}  // namespace game
