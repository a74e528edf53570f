#pragma once
// Looks of the weapon-effects layer: glowing sprites, beams drawn as a core and a glow line with
// sparks where they hit, a branching lightning arc, and homing steering for guided shots.

#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Graphics.h"
#include "engine_api/Math.h"

namespace eng {

/// An additive glow drawn at its object every frame; with a trail, a fading streak behind a moving object.
class GlowSprite : public ComponentT<GlowSprite> {
  public:
    float size = 0.6f;
    Color color{1, 0.8f, 0.4f, 1};
    /// Seconds over which it fades out after each activation (0 = steady).
    float fadeTime = 0;
    /// Streak sprites drawn behind a moving object, and the streak's length in units.
    int trailSprites = 0;
    float trailLength = 1;
    /// Slow size flicker, 0..1.
    float flicker = 0;

    void OnEnable() override;
    void LateUpdate() override;

  private:
    float age_ = 0;
    Vector3 last_;
    bool hasLast_ = false;
    std::vector<Billboard> sprites_;
};

/// An impact effect played from one shared copy of its template (the shot pool keeps one per template):
/// each Play emits `burstCount` particles of the particle system on its object at the given pose and
/// starts a glow flash there that fades over `flashFade` seconds, so any number of impacts costs one
/// object, one particle system and one draw.
class ImpactBurst : public ComponentT<ImpactBurst> {
  public:
    int burstCount = 10;
    float flashSize = 1;
    Color flashColor{1, 0.9f, 0.5f, 1};
    float flashFade = 0.15f;

    /// Moves the object to the pose, emits the burst there (along the object's particle direction) and
    /// starts a flash.
    void Play(Vector3 position, Quaternion rotation);
    /// Flashes alive now.
    int flashCount() const { return static_cast<int>(flashes_.size()); }
    void LateUpdate() override;

  private:
    struct Flash {
        Vector3 position;
        float age = 0;
    };
    std::vector<Flash> flashes_;
    std::vector<Billboard> sprites_;
};

/// A beam from its object along its forward direction: a bright core and a wide glow (two line renderers
/// among its children, the first and second found), glow sprites along it, and a spark effect (its
/// child "Sparks" with a particle system) at the end while the beam hits something.
class BeamLine : public ComponentT<BeamLine> {
  public:
    /// Drawn length, set by whoever casts the beam.
    float length = 50;
    /// The beam ends on a surface (sparks shown).
    bool hitting = false;
    Vector3 hitNormal{0, 1, 0};
    float coreWidth = 0.12f, glowWidth = 0.5f;
    Color coreColor{1, 1, 1, 1}, glowColor{1, 0.3f, 0.2f, 0.45f};
    /// Seconds a one-shot beam takes to fade (0 = steady while it lasts).
    float fadeTime = 0;
    /// Width wobble, 0..1.
    float pulse = 0.2f;

    void OnEnable() override;
    void LateUpdate() override;

  private:
    float age_ = 0;
    std::vector<Billboard> sprites_;
};

/// A jagged, branching electric arc from its object along its forward direction to `length`, redrawn a
/// few times a second; uses the line renderers among its children (the first is the main bolt, the rest
/// branches).
class LightningArc : public ComponentT<LightningArc> {
  public:
    float length = 30;
    bool hitting = false;
    /// Sideways jitter relative to the length, and redraws per second.
    float jitter = 0.06f;
    float redrawRate = 24;
    Color color{0.75f, 0.85f, 1, 1};
    float width = 0.14f;

    void OnEnable() override;
    void LateUpdate() override;

  private:
    void Redraw();
    float untilRedraw_ = 0;
    std::vector<Billboard> sprites_;
};

/// Turns its object toward a world point at a limited rate (guided shots), coming round to a point
/// behind it. A shot that cannot make the turn (the point well inside its turning circle, where turning
/// as hard as it can would only circle it) or that passes close by its point without hitting anything
/// there has missed: it drops the point and flies on straight.
class Homing : public ComponentT<Homing> {
  public:
    Vector3 target;
    bool hasTarget = false;
    /// Degrees per second, and seconds of straight flight before it starts to steer.
    float turnSpeed = 220;
    float armTime = 0.15f;
    /// Passing its point closer than this (the point behind it) ends the homing: hasTarget turns false.
    static constexpr float kPassDistance = 2;
    /// A point closer to the turning circle's centre than this share of its radius cannot be reached.
    static constexpr float kUnreachableShare = 0.9f;
    void OnEnable() override;
    void Update() override;

  private:
    float age_ = 0;
    Vector3 last_;
    float speed_ = 0;
};

}  // namespace eng
