/*
 * Adds a delayed inward pull to the base explosion. The base Explode fills BlownUpObjects and
 * calls the DestroyExploder override, which only hides the object, so it lives on to run Collapse,
 * and Collapse destroys it at the end.
 */
#include "game/stages/EnergyExploder.h"

#include <vector>

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "game/core/createCube.h"

namespace game {

void EnergyExploder::Explode() {
    // The base call makes the same test but returns nothing, so without this one a repeated call
    // would lower the count and start Collapse again.
    if (!CanExplode()) return;
    Exploder::Explode();
    // The override of DestroyExploder leaves the count alone, so this is the projectile's one
    // deduction.
    --createCube::materialCounter;
    StartCoroutine(Collapse(), "Collapse");
}

void EnergyExploder::DestroyExploder() {
    eng::SceneObject o = gameObject();
    if (auto r = o.GetComponent<eng::MeshRenderer>()) r->SetEnabled(false);
    for (auto& r : o.GetComponentsInChildren<eng::MeshRenderer>()) r->SetEnabled(false);
    if (auto c = o.GetComponent<eng::Collider>()) c->SetEnabled(false);
    if (auto rb = o.GetComponent<eng::Rigidbody>()) {
        rb->SetCollisionDetectionMode(eng::CollisionDetectionMode::ContinuousSpeculative);
        rb->SetIsKinematic(true);
    }
}

eng::Coroutine EnergyExploder::Collapse() {
    co_await eng::WaitForSeconds{TimeToCollapse};
    std::vector<eng::Ref<eng::Rigidbody>> bodies;
    // Bodies are gathered after the wait, so colliders gone by then are skipped.
    for (const eng::Ref<eng::Collider>& c : BlownUpObjects)
        if (c)
            if (eng::Ref<eng::Rigidbody> b = c->attachedRigidbody()) bodies.push_back(b);
    const double start = engine().time().time();
    while (engine().time().time() - start < CollapseDuration) {
        const eng::Vector3 centre = transform().position();
        // Pieces destroyed during the pull read as none and are skipped.
        for (const eng::Ref<eng::Rigidbody>& b : bodies)
            if (b) b->AddForce((centre - b->position()).Normalized() * CollapseForce, eng::ForceMode::Force);
        co_await eng::WaitForFixedUpdate{};
    }
    engine().Destroy(gameObject());
}

}  // namespace game
