#pragma once
// An animal of the herd simulation: hit points, damage and death (it falls on its side), and a small
// herd life of its own. A living animal grazes, wanders near the others of its kind (same object name),
// runs from alarms (blasts), and walks to food when called; its legs swing with the ground it covers.
// On hurt it tells every IAnimalHurtListener on its object, on death every IAnimalDeathListener, once.
//
// The model's parts are found by child name at the first frame: "Leg0".."Leg3" (pivots at the hips,
// swung about their local x axis; 0 and 3 step together, 1 and 2 opposite), "Head" (lowered while
// grazing), "Tail" (wagged) and "Collider" (the mouth: what touches food, and what Disable switches
// off). Missing parts are simply not animated. Living animals are moved by their transform; the box
// collider on the object is the one the death pose rests on.

#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace eng {

class AnimalAgent;

/// The scene's herds: every living agent, so that agents find their herd without walking the scene.
/// After the agents have stepped each frame it keeps living animals out of one another: every pair
/// whose footprints overlap is pushed apart the shortest way, the smaller animal more; of two animals
/// walking to the same food the one nearer to it keeps its way, so a crowd never blocks the food.
class HerdRegistry : public ComponentT<HerdRegistry> {
  public:
    /// The scene's registry, created on first use (finding it walks the scene: keep the handle).
    static Ref<HerdRegistry> Of(Engine& e);
    /// Agents that joined and still exist (dead ones included until they are removed).
    std::vector<Ref<AnimalAgent>> agents;
    /// The fastest an animal is pushed aside, units per second (faster than they walk, so a walking
    /// animal cannot press into another).
    float separationSpeed = 4;

    /// Pushes overlapping living animals apart.
    void LateUpdate() override;

  private:
    /// One living animal's footprint this frame: a capsule on the ground (segment a-b, radius r).
    struct Footprint {
        AnimalAgent* agent;
        Vector3 a, b, centre, push;
        /// Radius, the farthest it reaches from its centre, and its leftmost x.
        float radius, reach, left;
        float weight;
        /// The food it walks to (or none) and how far its mouth still is from it.
        SceneObject food;
        float foodGap;
    };
    std::vector<Footprint> feet_;
};

/// A grazing herd animal that walks on the floor, flees from alarms, goes to food, and falls over dead.
class AnimalAgent : public ComponentT<AnimalAgent> {
  public:
    /// What the agent does now.
    enum class State { Graze, Walk, Flee, ToFood, Dying, Dead };

    /// Hit points left.
    float hp = 100;
    /// Walking and running speed, units per second; turning speed, degrees per second.
    float walkSpeed = 1.4f, runSpeed = 6, turnSpeed = 160;
    /// Wander goals are drawn within this distance of the herd's centre.
    float wanderRadius = 7;
    /// Animals of the same kind closer than this count as one herd.
    float herdRadius = 25;
    /// Seconds of grazing between walks, drawn in [min, max].
    float grazeMin = 2, grazeMax = 6;
    /// Ground covered by one full leg cycle, and the legs' swing either way in degrees.
    float stride = 1.2f, legSwing = 30;
    /// Seconds an alarm keeps the animal running.
    float fleeSeconds = 3;
    /// Seconds the fall onto the side takes.
    float fallSeconds = 0.6f;

    /// Lowers the hit points by `amount` (negative or not-a-number amounts are ignored), tells the hurt
    /// listeners, and lets the agent die when the hit points reach 0 or less. Damage after death is
    /// ignored.
    void ApplyDamage(float amount);
    /// True from the frame its hit points run out.
    bool isDead() const { return dead_; }
    /// Switches the agent's own handling off (no more steps, the "Collider" child's collider and body
    /// disabled) while its object stays shown.
    void Disable();
    /// Total damage taken so far.
    float damageTaken() const { return damageTaken_; }
    /// Walks to `target` (the food's object) until its mouth touches it; back to grazing once the target
    /// is gone. Ignored once dead.
    void GoToFood(SceneObject target);
    /// Runs away from `from` for fleeSeconds (living animals that are not eating). Ignored once dead.
    void Flee(Vector3 from);
    /// The current state.
    State state() const { return state_; }
    /// The object the agent walks to, or none.
    SceneObject foodTarget() const { return food_; }

    /// Alarms every living agent within `radius` of `center`: each runs from it. Returns how many.
    static int Alarm(Engine& e, Vector3 center, float radius);

    /// Settles on the ground and starts grazing / takes one step of the current state.
    void Start() override;
    void Update() override;

  private:
    friend class HerdRegistry;
    struct Leg {
        SceneObject pivot;
        Quaternion rest;
        float phase = 0;
    };
    void FindParts();
    void FindFootprint();
    void PickWanderGoal();
    void StartGraze();
    /// Turns toward `goal` and moves at `speed`; returns the horizontal distance left.
    float Steer(Vector3 goal, float speed, float dt);
    void Animate(float moved, float dt);
    void StepFall(float dt);
    void FollowGround();
    Vector3 HerdCentre() const;
    /// How far the mouth still is from the food it walks to (horizontally), or kInfinity.
    float FoodGap() const;

    bool dead_ = false;
    float damageTaken_ = 0;
    State state_ = State::Graze;
    float timer_ = 0;
    float groundTimer_ = 0;
    float cycle_ = 0;
    float headBlend_ = 0;
    float clock_ = 0;
    Vector3 goal_;
    Vector3 fleeFrom_;
    SceneObject food_;
    std::vector<Leg> legs_;
    SceneObject head_, tail_, mouth_;
    Quaternion headRest_, tailRest_;
    // Death pose: from the standing pose to lying on the side.
    Vector3 fallFrom_, fallTo_;
    Quaternion fallFromRot_, fallToRot_;
    float fallTime_ = 0;
    bool partsFound_ = false;
    // The ground footprint in the object's own space, from its box collider: a capsule along its
    // longer side (centre, half length along that axis, radius); radius 0 without a box.
    Vector3 footCentre_, footAxis_;
    float footHalf_ = 0, footRadius_ = 0;
    Ref<HerdRegistry> herd_;
    bool legsMoved_ = false;
};

}  // namespace eng
