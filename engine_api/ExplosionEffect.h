#pragma once
// The visual side of an explosion: a fireball (0.3-0.5 s), smoke rising and spreading for 2-4 s,
// sparks and debris that bounce off the world, a shock ring over the ground and a short light flash,
// made of particle systems and lines on child objects that remove themselves when they have played
// out. `size` scales everything (10 is a full-sized blast whose fireball reaches about 8 units: give
// a blast of radius r the size 1.25 r), `detail` and the quality level's effect detail scale the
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
    bool fireball = true, smoke = true, sparks = true, debris = true, flash = true, shockRing = true;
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
    void UpdateRing();
    SceneObject flashLight_;
    SceneObject ring_;
    float ringAge_ = 0;
    float ringReach_ = 0;
    float flashAge_ = 0;
    float flashPeak_ = 0;
    int playCount_ = 0;
};

}  // namespace eng
