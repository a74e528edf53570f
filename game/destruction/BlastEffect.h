#pragma once
// The root of an explosion-effect object: shakes the camera by the effect's template name on its first
// frame, plays the explosion visuals when it explodes, and removes the object `destroyTime` seconds
// after its last explosion.

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace game {

class BlastEffect : public eng::ComponentT<BlastEffect> {
  public:
    /// Seconds the effect object lives after its last explosion; 0 or less keeps it.
    float destroyTime = 7;
    /// Visual parameters handed to the explosion visuals on this object.
    float size = 10;
    float detail = 1;
    float upwardsBias = 0;
    bool useWorldSpace = true;
    eng::Vector3 direction;
    /// Explodes on the first frame, so that the visuals play and the removal clock starts.
    bool explodeOnStart = true;

    /// Stamps the current game time as the last explosion and plays the visuals.
    void Explode();
    /// Game time of the last explosion (1000 until the first).
    float lastExplosionTime() const { return _lastExplosionTime; }
    void SetLastExplosionTime(float t) { _lastExplosionTime = t; }

    void Start() override;
    void Update() override;

  private:
    float _lastExplosionTime = 1000;
};

}  // namespace game
