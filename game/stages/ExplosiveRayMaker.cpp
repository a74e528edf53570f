/*
 * Sets off an explosion where a tap ray lands. Update casts the ray, ExplosionByRaycast spawns the
 * drawn effect and pushes the bodies around it, and PlaceDecal then fits the scorch mark of that
 * effect to nearby surfaces. They share _usedExplosionEffect, so the decal must come after the
 * spawn. Collapse and Burn carry on as coroutines over what the blast found.
 */
#include "game/stages/ExplosiveRayMaker.h"

#include "engine_api/Engine.h"
#include "engine_api/Input.h"
#include "engine_api/Ui.h"
#include "game/core/SceneBudget.h"
#include "game/timecontrol/UndoHistory.h"

namespace game {

void ExplosiveRayMaker::Start() {
    if (!UsedCamera) UsedCamera = engine().graphics().mainCamera();
}

eng::SceneObject ExplosiveRayMaker::DrawEffect() {
    int n = static_cast<int>(ExplosionEffectsForRandom.size());
    return ExplosionEffectsForRandom[engine().random().Range(0, n)];
}

void ExplosiveRayMaker::Update() {
    eng::Engine& e = engine();
    if (!e.input().GetMouseButtonDown(0) || ExplosionEffectsForRandom.empty()) return;
    if (!UsedCamera) UsedCamera = e.graphics().mainCamera();
    if (!UsedCamera) return;
    eng::Vector2 pointer = e.input().mousePosition();
    eng::Ray ray = UsedCamera->ScreenPointToRay(pointer);
    if (e.ui().IsPointerOverUI(pointer)) return;
    // The blast's effect counts towards the scene's cap on live explosives.
    if (!SceneBudget::CanAddExplosives(e, 1)) return;
    // Each shot of the ray is one undoable step.
    UndoHistory::BeginAction(e, UndoStepKind::Blast, "Ray");
    eng::RaycastHit hit;
    if (e.physics().Raycast(ray, hit, MaxDistanceRay, eng::kAllLayers)) {
        ExplosionByRaycast(DrawEffect(), hit.point, ExplosionRadius, ExplosionForce);
        // Lifted 0.1 units off the surface along its normal, so the probe rays in PlaceDecal start
        // outside the surface and can hit it.
        PlaceDecal(hit.point + hit.normal * 0.1f);
    } else if (!ExplosionOnlyOnRayCollision) {
        ExplosionByRaycast(DrawEffect(), ray.origin + ray.direction.Normalized() * MaxDistanceRay,
                           ExplosionRadius, ExplosionForce);
    }
}

void ExplosiveRayMaker::ExplosionByRaycast(eng::SceneObject effect, eng::Vector3 position, float radius,
                                           float force) {
    eng::Engine& e = engine();
    if (!ExplosionEffectsForRandom.empty()) {
        _usedExplosionEffect = e.Instantiate(effect, position, eng::Quaternion::Identity());
        _usedExplosionEffect.SetActive(true);
    }
    std::vector<eng::Ref<eng::Collider>> found = e.physics().OverlapSphere(position, radius);
    std::vector<eng::Ref<eng::Rigidbody>> pushed;
    for (const eng::Ref<eng::Collider>& c : found) {
        eng::Ref<eng::Rigidbody> body = c.gameObject().GetComponent<eng::Rigidbody>();
        // Colliders without a rigid body get no push but stay in `found`, so Burn can still reach
        // them.
        if (!body) continue;
        body->AddExplosionForce(force, position, radius, 1, eng::ForceMode::Impulse);
        pushed.push_back(body);
    }
    // The tag is read from the template passed in. The lists are moved into by-value coroutine
    // parameters because the coroutines outlive this call.
    if (effect.CompareTag("Collapse")) StartCoroutine(Collapse(std::move(pushed), position), "Collapse");
    if (effect.CompareTag("DamageEffect")) StartCoroutine(Burn(std::move(found)), "Burn");
}

eng::Coroutine ExplosiveRayMaker::Collapse(std::vector<eng::Ref<eng::Rigidbody>> bodies,
                                           eng::Vector3 centre) {
    co_await eng::WaitForSeconds{kCollapseDelay};
    // Taken after the delay, so the pull runs from 0.3 to about 2 seconds after the blast.
    const double start = engine().time().time();
    while (engine().time().time() - start < kCollapseDuration) {
        // Bodies may be destroyed during the pull, so each reference is tested on every step. The
        // normalised direction makes the pull equally strong at any distance.
        for (const eng::Ref<eng::Rigidbody>& b : bodies)
            if (b) b->AddForce((centre - b->position()).Normalized() * kCollapseForce, eng::ForceMode::Force);
        co_await eng::WaitForFixedUpdate{};
    }
}

eng::Coroutine ExplosiveRayMaker::Burn(std::vector<eng::Ref<eng::Collider>> colliders) {
    for (const eng::Ref<eng::Collider>& c : colliders) {
        eng::SceneObject target = c.gameObject();
        // Tested on each turn because a delayed run spans several frames, in which targets may
        // disappear.
        if (!target || target.isDestroying() || !PlasmaDamagingEffect) continue;
        // Layer 3 gives bit 8, which passes a mask of 12 but not a mask of 4.
        if ((ShowPlasmaDamagingEffectOnLayer & (1 << target.layer())) == 0) continue;
        engine().Instantiate(PlasmaDamagingEffect, target.position(), eng::Quaternion::Identity(), target);
        if (DelayedPlasmaDamagingEffect) co_await eng::WaitForEndOfFrame{};
    }
}

void ExplosiveRayMaker::PlaceDecal(eng::Vector3 position) {
    eng::Physics& physics = engine().physics();
    const eng::Vector3 dirs[] = {eng::Vector3::Forward(), eng::Vector3::Right(), eng::Vector3::Back(),
                                 eng::Vector3::Left(),    eng::Vector3::Up(),    eng::Vector3::Down()};
    eng::Vector3 aim;
    eng::SceneObject surface;
    std::vector<eng::Vector3> seen;
    for (const eng::Vector3& d : dirs) {
        eng::RaycastHit first, second;
        if (!physics.Raycast({position, d}, first, 1, ShowDecalOnLayer)) continue;
        // The second ray runs straight against the surface's normal, so a slanted first hit still
        // yields the point of a flat surface nearest to `position`.
        if (!physics.Raycast({position, -first.normal}, second, 2, ShowDecalOnLayer)) continue;
        bool known = false;
        // Several directions can lead to the same point; those within 0.0001 units (1e-8 squared)
        // count once.
        for (const eng::Vector3& p : seen) known = known || (p - second.point).SqrMagnitude() < 1e-8f;
        if (known) continue;
        seen.push_back(second.point);
        if (aim == eng::Vector3{}) {
            aim = second.point;
            surface = second.gameObject();
        } else {
            // Later points weigh more in this running average: 2, 4 and 8 along one axis give 3,
            // then 5.5.
            aim = (aim + second.point) * 0.5f;
        }
    }
    if (!_usedExplosionEffect) return;
    eng::Ref<eng::DecalProjector> projector =
        _usedExplosionEffect.GetComponentInChildren<eng::DecalProjector>(true);
    if (!projector) return;
    eng::SceneObject p = projector.gameObject();
    if (aim == eng::Vector3{} || !surface) {
        p.SetActive(false);
        return;
    }
    // Parented to the first surface found so that the mark moves with it; position and aim are set
    // afterwards, under the new parent.
    p.SetParent(surface);
    p.SetPosition(position);
    p.LookAt(aim, eng::Vector3::Up());
    projector->receiveLayers = ShowDecalOnLayer;
}

}  // namespace game
