#pragma once
// The lightning gun's arc: every frame while it exists it casts along its forward direction, ends the
// drawn arc on what it hits and pulls that body toward the gun. No damage.

#include "engine_api/Component.h"
#include "engine_api/Physics.h"
#include "engine_api/RigidDemolition.h"

namespace game {

class TurretLightning : public eng::ComponentT<TurretLightning> {
  public:
    int layerMask = eng::kDefaultRaycastLayers;
    float maxLength = 60;
    /// The push of each cast; negative pulls toward the gun.
    static constexpr float kPull = -2;

    int casts() const { return casts_; }
    float arcLength() const { return length_; }

    void OnEnable() override;
    void Update() override;

  private:
    eng::RaycastHit hit;
    bool isHit = false;
    float length_ = 0;
    int casts_ = 0;
    eng::Ref<eng::RigidDemolition> rigidScr;
};

}  // namespace game
