#pragma once
// The clean-up volume under the play area (tag "DeletePlane"): whatever falls into its trigger is
// removed and the object count lowered; tanks and loose demolition fragments are left alone.

#include "engine_api/Component.h"

namespace game {

class DeletePlane : public eng::ComponentT<DeletePlane> {
  public:
    DeletePlane() { receivesUpdates_ = false; }
    /// Removes the entering object's whole hierarchy (see the header comment).
    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
