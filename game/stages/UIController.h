#pragma once
// Switches between the three explosion tools (rays, falling balls, shot balls), chooses the explosion
// effect they use and how their projectiles are set off, by buttons or by the keys M, E and T, and shows
// the three choices as texts. Only one tool is active at a time.

#include <string>
#include <vector>

#include "engine_api/Audio.h"
#include "engine_api/Component.h"
#include "engine_api/Widgets.h"
#include "game/stages/ExplosionType.h"

namespace game {

class ExplosiveRayMaker;
class ExplosiveFallingBallsController;
class ExplosiveShotController;

class UIController : public eng::ComponentT<UIController> {
  public:
    enum class ExplosionModes { ExplosiveRays = 0, FallingBalls = 1, ShootBalls = 2 };
    enum class ExplosionEffects {
        BigExplosion = 0,
        DustExplosion = 1,
        EnergyExplosion = 2,
        PlasmaExplosion = 3,
        SmallExplosion = 4,
        TinyExplosion = 5,
        Random = 6,
    };

    /// The current target (none until the first reset) and the template it is made from, at its
    /// authored place.
    eng::SceneObject ActiveBlock;
    eng::SceneObject BlockTemplate;
    eng::Ref<ExplosiveRayMaker> RayMaker;
    eng::Ref<ExplosiveFallingBallsController> FallingBallsController;
    eng::Ref<ExplosiveShotController> ShootController;
    /// The button that cycles the explosion type (rays have no projectile to set off).
    eng::Ref<eng::Button> ExplosionTypeButton;
    eng::Ref<eng::Text> ModeDescription, ExplosionEffectDescription, ExplosionTypeDescription;
    /// Escape quits the application (the sandbox leaves Escape to its own back key).
    bool quitOnEscape = true;

    // --- run-time state ---
    std::vector<std::string> _modesDescription, _effectsDescription, _typesDescription;
    ExplosionModes _currentMode = ExplosionModes::ExplosiveRays;
    ExplosionEffects _currentExplosionEffect = ExplosionEffects::BigExplosion;
    ExplosionType _currentExplosionType = ExplosionType::ExplodeByCollision;
    std::vector<eng::SceneObject> _allRayEffects, _allFallingBalls, _allShootBalls;
    eng::Ref<eng::AudioSource> _audio;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Next mode, effect or type (wrapping to the first after the last), applied, with the click sound.
    void ChangeMode();
    void ChangeExplosionEffect();
    void ChangeExplosionType();
    /// Replaces the target with a fresh one from its template, with the click sound.
    void ResetBlocks();

  private:
    void SetMode();
    void SetExplosionEffect();
    void SetExplosionType();
    void OffAllControllers();
    void PlayClickSound();
};

}  // namespace game
