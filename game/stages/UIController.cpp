/*
 * Keeps three choices as enum values and pushes them into the tool controllers and the labels.
 * Awake saves the full template lists, Start applies the initial choices, and after that keys or
 * buttons advance one choice and apply it again. The effect choice narrows the lists held by the
 * controllers, and the type choice then writes to whatever those narrowed lists contain, so the
 * effect must be applied before the type.
 */
#include "game/stages/UIController.h"

#include "engine_api/Engine.h"
#include "engine_api/Input.h"
#include "game/core/SceneBudget.h"
#include "game/stages/Exploder.h"
#include "game/stages/ExplosiveFallingBallsController.h"
#include "game/stages/ExplosiveRayMaker.h"
#include "game/stages/ExplosiveShotController.h"

namespace game {

namespace {

// Returns the whole list for the random choice, otherwise a list of one. An index past the end
// gives an empty list: with 4 templates, index 5 selects nothing.
std::vector<eng::SceneObject> Pick(const std::vector<eng::SceneObject>& all, int index, bool everything) {
    if (everything) return all;
    if (index < 0 || index >= static_cast<int>(all.size())) return {};
    return {all[index]};
}

// Writes the type into the templates themselves; entries without an `Exploder` are skipped.
void SetType(const std::vector<eng::SceneObject>& templates, ExplosionType type) {
    for (eng::SceneObject t : templates)
        if (auto e = t.GetComponent<Exploder>()) e->CurrentExplosionType = type;
}

}  // namespace

void UIController::Awake() {
    // These copies must be taken before SetExplosionEffect first runs, since it overwrites the
    // controllers' lists. Picking from an already narrowed list would leave later effects with
    // nothing to find.
    if (RayMaker) _allRayEffects = RayMaker->ExplosionEffectsForRandom;
    if (FallingBallsController) _allFallingBalls = FallingBallsController->ExplosivesTemplates;
    if (ShootController) _allShootBalls = ShootController->ExplosivesTemplates;
    _audio = gameObject().GetComponent<eng::AudioSource>();
}

void UIController::Start() {
    // The texts are indexed by enum value, so their order must match the enums, and they must be
    // filled before the Set calls below read them.
    _modesDescription = {"Explosive rays", "Falling balls", "Shoot balls"};
    _effectsDescription = {"Big Explosion",   "Dust Explosion", "Energy Explosion", "Plasma Explosion",
                           "Small Explosion", "Tiny Explosion", "Random Effect"};
    _typesDescription = {"Explode by collision", "Explode by time after awake",
                         "Explode by time after collision"};
    SetMode();
    SetExplosionEffect();
    SetExplosionType();
}

void UIController::Update() {
    eng::Input& in = engine().input();
    if (quitOnEscape && in.GetKeyUp("Escape")) engine().Quit();
    if (in.GetKeyUp("M")) ChangeMode();
    if (in.GetKeyUp("E")) ChangeExplosionEffect();
    if (in.GetKeyUp("T")) ChangeExplosionType();
}

void UIController::OffAllControllers() {
    if (RayMaker) RayMaker.gameObject().SetActive(false);
    if (FallingBallsController) FallingBallsController.gameObject().SetActive(false);
    if (ShootController) ShootController.gameObject().SetActive(false);
}

void UIController::SetMode() {
    // Switching everything off first means no earlier tool stays active, whichever mode was left.
    OffAllControllers();
    bool rays = _currentMode == ExplosionModes::ExplosiveRays;
    switch (_currentMode) {
        case ExplosionModes::ExplosiveRays:
            if (RayMaker) RayMaker.gameObject().SetActive(true);
            break;
        case ExplosionModes::FallingBalls:
            if (FallingBallsController) FallingBallsController.gameObject().SetActive(true);
            break;
        case ExplosionModes::ShootBalls:
            if (ShootController) ShootController.gameObject().SetActive(true);
            break;
    }
    if (ExplosionTypeButton) ExplosionTypeButton->interactable = !rays;
    if (ModeDescription) ModeDescription->text = _modesDescription[static_cast<int>(_currentMode)];
}

void UIController::SetExplosionEffect() {
    int i = static_cast<int>(_currentExplosionEffect);
    if (ExplosionEffectDescription) ExplosionEffectDescription->text = _effectsDescription[i];
    // `Random` has value 6, which is a label index but not a template index, so it is passed as a
    // flag that selects the full list.
    bool everything = _currentExplosionEffect == ExplosionEffects::Random;
    if (RayMaker) RayMaker->ExplosionEffectsForRandom = Pick(_allRayEffects, i, everything);
    if (FallingBallsController)
        FallingBallsController->ExplosivesTemplates = Pick(_allFallingBalls, i, everything);
    if (ShootController) ShootController->ExplosivesTemplates = Pick(_allShootBalls, i, everything);
}

void UIController::SetExplosionType() {
    if (ExplosionTypeDescription)
        ExplosionTypeDescription->text = _typesDescription[static_cast<int>(_currentExplosionType)];
    if (FallingBallsController) SetType(FallingBallsController->ExplosivesTemplates, _currentExplosionType);
    if (ShootController) SetType(ShootController->ExplosivesTemplates, _currentExplosionType);
}

void UIController::ChangeMode() {
    // The modulus is the number of modes: `ShootBalls` (2) gives 3 % 3 = 0, back to
    // `ExplosiveRays`. A new mode needs a larger modulus as well as a description.
    _currentMode = static_cast<ExplosionModes>((static_cast<int>(_currentMode) + 1) % 3);
    SetMode();
    PlayClickSound();
}

void UIController::ChangeExplosionEffect() {
    _currentExplosionEffect =
        static_cast<ExplosionEffects>((static_cast<int>(_currentExplosionEffect) + 1) % 7);
    SetExplosionEffect();
    // The newly picked templates may still hold an older type, because SetExplosionType reaches
    // only the templates selected at the time it ran.
    SetExplosionType();
    PlayClickSound();
}

void UIController::ChangeExplosionType() {
    _currentExplosionType = static_cast<ExplosionType>((static_cast<int>(_currentExplosionType) + 1) % 3);
    SetExplosionType();
    PlayClickSound();
}

void UIController::ResetBlocks() {
    eng::Engine& e = engine();
    // The budget is checked before anything is destroyed, so a refused reset keeps the present
    // target and plays no click.
    if (!SceneBudget::CanPlace(e, BlockTemplate)) return;
    if (ActiveBlock) e.Destroy(ActiveBlock);
    // Without a template the handle is emptied, so it does not keep referring to the destroyed
    // target.
    ActiveBlock = BlockTemplate
                      ? e.Instantiate(BlockTemplate, BlockTemplate.position(), BlockTemplate.rotation())
                      : eng::SceneObject{};
    PlayClickSound();
}

void UIController::PlayClickSound() {
    if (_audio) _audio->Play();
}

}  // namespace game
