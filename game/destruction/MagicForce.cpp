/*
 * Each frame casts a ray from the main camera through the pointer and pushes the body it meets.
 */
#include "game/destruction/MagicForce.h"

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Input.h"
#include "engine_api/Physics.h"

namespace game {

void MagicForce::Update() {
    eng::Ref<eng::Camera> cam = engine().graphics().mainCamera();
    if (!cam) return;
    eng::Input& in = engine().input();
    eng::Ray ray = cam->ScreenPointToRay(in.mousePosition());
    eng::RaycastHit hit;
    if (!engine().physics().Raycast(ray, hit)) return;
    if (!hit.rigidbody || !in.GetMouseButton(0)) return;
    // Normalizing removes the distance, so near and far bodies get the same push.
    eng::Vector3 away = (hit.point - ray.origin).Normalized();
    hit.rigidbody->AddForceAtPosition(away * kForce, hit.point);
}

}  // namespace game
