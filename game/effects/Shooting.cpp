/*
 * Update clones the template, then places, aims and pushes the clone; one without a Rigidbody is
 * placed and aimed but not pushed.
 */
#include "game/effects/Shooting.h"

#include "engine_api/Engine.h"
#include "engine_api/Input.h"
#include "engine_api/Physics.h"

namespace game {

void Shooting::Update() {
    if (!engine().input().GetKeyDown("Space")) return;
    eng::SceneObject shot = engine().Instantiate(spawnTemplate);
    if (!shot) return;
    shot.SetPosition(gameObject().position());
    // Aimed after SetPosition, as the direction depends on where the shot stands, and before
    // AddForce, which pushes along forward().
    shot.LookAt(engine().random().onUnitSphere() * randomSize + eng::Vector3{0, 1, 0});
    if (auto body = shot.GetComponent<eng::Rigidbody>()) {
        body->AddForce(shot.forward() * shootSpeed);
        body->AddTorque(engine().random().onUnitSphere() * 100.0f);
    }
}

}  // namespace game
