/*
 * Throws one explosive projectile per accepted tap. Start stores the camera position and the sound
 * source; Update filters taps and calls Shoot, which checks the scene budget, spawns at the stored
 * position and pushes the ball along the current tap ray.
 */
#include "game/stages/ExplosiveShotController.h"

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Input.h"
#include "engine_api/Physics.h"
#include "engine_api/Ui.h"
#include "game/core/SceneBudget.h"
#include "game/core/createCube.h"

namespace game {

void ExplosiveShotController::Start() {
    if (auto cam = engine().graphics().mainCamera()) _cameraPosition = cam->gameObject().position();
    _audio = gameObject().GetComponent<eng::AudioSource>();
}

void ExplosiveShotController::Update() {
    eng::Engine& e = engine();
    if (!e.input().GetMouseButtonDown(0) || ExplosivesTemplates.empty()) return;
    if (e.ui().IsPointerOverUI(e.input().mousePosition())) return;
    Shoot();
}

void ExplosiveShotController::Shoot() {
    eng::Engine& e = engine();
    eng::Ref<eng::Camera> cam = e.graphics().mainCamera();
    if (ExplosivesTemplates.empty() || !cam) return;
    int n = static_cast<int>(ExplosivesTemplates.size());
    eng::SceneObject chosen = ExplosivesTemplates[e.random().Range(0, n)];
    if (!SceneBudget::CanPlace(e, chosen)) return;
    eng::SceneObject ball = e.Instantiate(chosen, _cameraPosition, eng::Quaternion::Identity());
    // A failed spawn ends here, before the object count rises and the sound plays.
    if (!ball) return;
    // Its explosion takes it off the object count again.
    ++createCube::materialCounter;
    eng::Ray ray = cam->ScreenPointToRay(e.input().mousePosition());
    // An impulse acts once, at the throw; a direction of length 1 gives it the strength of
    // ThrowPower, 30 by default.
    if (auto body = ball.GetComponent<eng::Rigidbody>())
        body->AddForce(ray.direction * ThrowPower, eng::ForceMode::Impulse);
    if (_audio) _audio->Play();
}

}  // namespace game
