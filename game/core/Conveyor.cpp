/*
 * Checks by raycast whether another conveyor is in the way of this one, and blinks the one found.
 * CheckCanCreate runs the ray tests and enables this object's colliders only when the way is free.
 * IsThereConvey finds the obstacle and starts its Blink coroutine, which isWhileBlink keeps from
 * running twice at once.
 */
#include "game/core/Conveyor.h"

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Physics.h"

namespace game {

bool Conveyor::CheckCanCreate() {
    bool blocked = IsThereConvey(rayPoint, rayCastLen);
    // The first test still ran (and made its conveyor blink); the second one decides alone.
    if (rayPoint2) blocked = IsThereConvey(rayPoint2, kSecondRayLen);
    if (blocked) return false;
    for (auto& collider : gameObject().GetComponents<eng::Collider>()) collider->SetEnabled(true);
    return true;
}

bool Conveyor::IsThereConvey(eng::SceneObject rayPointer, float rayLen) {
    if (!rayPointer) return false;
    eng::Ray ray{rayPointer.position(), rayPointer.forward()};
    eng::RaycastHit hit;
    if (!engine().physics().Raycast(ray, hit, rayLen)) return false;
    // A hit on something without the "Conveyor" tag counts as free, just like a miss.
    if (!hit.gameObject().CompareTag("Conveyor")) return false;
    engine().log().Debug("failse");
    if (auto other = hit.gameObject().GetComponentInParent<Conveyor>()) other->Blinking();
    return true;
}

void Conveyor::SetInfo(eng::Vector3 _nextPos, ConvDir _convDir) {
    nextPos = _nextPos;
    convDir = _convDir;
}

void Conveyor::Blinking() {
    if (isWhileBlink || !gameObject().activeInHierarchy()) return;
    StartCoroutine(Blink(), "Blink");
}

eng::Coroutine Conveyor::Blink() {
    isWhileBlink = true;
    for (int i = 0; i < kBlinkToggles; ++i) {
        ShowRenderers(!shown_);
        co_await eng::WaitForSeconds{blinkInterval};
    }
    // Whatever the number of toggles, the conveyor ends visible; an odd number starting from
    // visible would otherwise leave it hidden.
    ShowRenderers(true);
    isWhileBlink = false;
}

void Conveyor::ShowRenderers(bool on) {
    shown_ = on;
    for (auto& r : gameObject().GetComponentsInChildren<eng::MeshRenderer>(true)) r->SetEnabled(on);
}

void Conveyor::RemapReferences(const eng::CloneMap& map) {
    rayPoint = map.Map(rayPoint);
    rayPoint2 = map.Map(rayPoint2);
}

}  // namespace game
