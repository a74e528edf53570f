#pragma once
// The weapon launcher of a vehicle: a list of launchers (a fast gun, a salvo of small rockets, a heavy
// rocket, ...), one of them current, each with its own rate of fire. Launch is asked for every frame
// the trigger is held; the controller decides whether a launch really fires.

#include <vector>

#include "engine_api/AudioClip.h"
#include "engine_api/Component.h"
#include "engine_api/Graphics.h"
#include "engine_api/Math.h"

namespace eng {

/// One launcher as the designer sets it up.
struct LauncherSpec {
    /// The template of one round (it carries an ExplosiveRound).
    SceneObject round;
    /// Game seconds between launches.
    float fireInterval = 0.1f;
    /// Rounds per launch, fanned out across `salvoSpread` degrees.
    int salvo = 1;
    float salvoSpread = 0;
    /// Random deviation of each round, degrees.
    float spread = 0;
    /// Where its rounds leave (their forward is the launch direction), used in turn; none = the
    /// controller's object.
    std::vector<SceneObject> muzzles;
    /// A glow drawn at the muzzle for a moment per launch (0 = none).
    float flashSize = 0;
    Color flashColor{1, 0.8f, 0.4f, 1};
    AudioClip sound;
    float volume = 0.6f;
};

class LauncherController : public ComponentT<LauncherController> {
  public:
    std::vector<LauncherSpec> launchers;

    /// Index of the current launcher (0 with none).
    int currentWeapon() const { return current_; }
    /// Makes the next launcher current, after the last the first again; no-op without launchers.
    void NextWeapon();
    /// Fires the current launcher when its interval since the last launch has passed; true when it
    /// fired. Does nothing without launchers or round templates.
    bool Launch();
    /// Launches that fired since creation, and rounds they sent.
    int launches() const { return launches_; }
    int roundsLaunched() const { return rounds_; }

    void Update() override;
    void LateUpdate() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    int current_ = 0;
    float cooldown_ = 0;
    size_t nextMuzzle_ = 0;
    int launches_ = 0, rounds_ = 0;
    struct Flash {
        SceneObject muzzle;
        float size = 0;
        Color color;
        float left = 0;
    };
    std::vector<Flash> flashes_;
};

}  // namespace eng
