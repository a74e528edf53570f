/*
 * Turns each accepted tap into one explosive projectile. Update drops taps over the interface and
 * hands the rest to Fall, which picks the spawn point, draws a template, asks the scene budget and
 * only then creates the object and raises the shared object count.
 */
#include "game/stages/ExplosiveFallingBallsController.h"

#include "engine_api/Engine.h"
#include "engine_api/Input.h"
#include "engine_api/Ui.h"
#include "game/core/SceneBudget.h"
#include "game/core/createCube.h"

namespace game {

void ExplosiveFallingBallsController::Start() {
    if (!UsedCamera) UsedCamera = engine().graphics().mainCamera();
}

void ExplosiveFallingBallsController::Update() {
    eng::Engine& e = engine();
    if (!e.input().GetMouseButtonDown(0) || ExplosivesTemplates.empty()) return;
    if (e.ui().IsPointerOverUI(e.input().mousePosition())) return;
    Fall();
}

void ExplosiveFallingBallsController::Fall() {
    eng::Engine& e = engine();
    if (ExplosivesTemplates.empty()) return;
    if (RandomSpawn) {
        eng::Random& r = e.random();
        _currentSpawnPoint = {r.Range(MinRandomSpawnPoint.x, MaxRandomSpawnPoint.x),
                              r.Range(MinRandomSpawnPoint.y, MaxRandomSpawnPoint.y),
                              r.Range(MinRandomSpawnPoint.z, MaxRandomSpawnPoint.z)};
    } else {
        // Looked up again in case Start found no main camera; random spawning works without one.
        if (!UsedCamera) UsedCamera = e.graphics().mainCamera();
        if (!UsedCamera) return;
        eng::Ray ray = UsedCamera->ScreenPointToRay(e.input().mousePosition());
        // Normalised so that the distance is 18 whatever the direction's length: a raw (0, 3, 4)
        // would put the ball 90 units away.
        _currentSpawnPoint = ray.origin + ray.direction.Normalized() * kSpawnDistance;
    }
    int n = static_cast<int>(ExplosivesTemplates.size());
    eng::SceneObject chosen = ExplosivesTemplates[e.random().Range(0, n)];
    if (!SceneBudget::CanPlace(e, chosen)) return;
    eng::SceneObject ball = e.Instantiate(chosen, _currentSpawnPoint, eng::Quaternion::Identity());
    // Its explosion takes it off the object count again.
    if (ball) ++createCube::materialCounter;
}

}  // namespace game
