#pragma once
// The visual side of an explosion: a fireball, rising smoke, sparks and debris that bounce off the
// world, and a short light flash, all made of particle systems on child objects that remove themselves
// when they have played out. `size` scales everything (10 is a full-sized blast), `detail` scales the
// particle counts.

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace eng {

class ExplosionEffect : public ComponentT<ExplosionEffect> {
  public:
    /// Overall size; 10 is a full-sized blast.
    float size = 10;
    /// Multiplies particle counts (0.5 for cheap effects, 2 for rich ones).
    float detail = 1;
    /// Lifts the cloud along +Y (the blast's own upwards bias, for the look only).
    float upwardsBias = 0;
    /// Main direction of the burst in world space; zero bursts evenly around.
    Vector3 direction;
    /// Colour of the fire at its hottest.
    Color fireColor{1, 0.45f, 0.1f, 1};
    /// Colour of the smoke.
    Color smokeColor{0.3f, 0.29f, 0.27f, 0.85f};
    bool fireball = true, smoke = true, sparks = true, debris = true, flash = true;
    /// Plays in Start (otherwise Play is called by whoever owns the effect).
    bool playOnStart = false;

    /// Spawns the parts at the object's position; a second call spawns another set.
    void Play();
    /// Number of times Play ran.
    int playCount() const { return playCount_; }
    /// Intensity of the flash light now (0 once it has faded).
    float flashIntensity() const;

    void Start() override;
    void Update() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    SceneObject flashLight_;
    float flashAge_ = 0;
    float flashPeak_ = 0;
    int playCount_ = 0;
};

}  // namespace eng
