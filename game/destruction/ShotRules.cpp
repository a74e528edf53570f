/*
 * Applies the effect of a turret's shot to a raycast hit, mostly choosing by the tag of the hit
 * object. The damage, push and delete rules first ask Live, and all but Damage also need a body in
 * the hit. Pushes go through DetachBreakable and then BodyOf, in that order, because demolition
 * can give the struck piece another body.
 */
#include "game/destruction/ShotRules.h"

#include "engine_api/AnimalAgent.h"
#include "engine_api/Engine.h"
#include "game/core/createCube.h"
#include "game/destruction/EnemyRay.h"

namespace game {

bool ShotRules::Live(const eng::RaycastHit& hit) {
    eng::SceneObject o = hit.gameObject();
    return hit.collider && o && !o.isDestroying();
}

void ShotRules::Damage(const eng::RaycastHit& hit, float damage) {
    if (!Live(hit)) return;
    eng::SceneObject o = hit.gameObject();
    if (o.CompareTag("HerdChild")) {
        eng::SceneObject root = o.root();
        // A herd part passes the damage to its root, but a root without the "Animal" tag takes
        // none.
        if (root.CompareTag("Animal"))
            if (auto agent = root.GetComponent<eng::AnimalAgent>()) agent->ApplyDamage(damage);
    } else if (o.CompareTag("Animal")) {
        if (auto agent = o.GetComponent<eng::AnimalAgent>()) agent->ApplyDamage(damage);
    } else if (o.CompareTag("EnemyRay")) {
        if (auto target = o.GetComponent<EnemyRay>()) target->ApplyDamage(damage);
    }
}

void ShotRules::DetachBreakable(const eng::RaycastHit& hit, eng::Ref<eng::RigidDemolition>& rigidScr) {
    eng::SceneObject o = hit.gameObject();
    if (!o.CompareTag("Breakable")) return;
    // Found as a blast finds it: on the object of the attached body, else on the collider's own object.
    eng::Ref<eng::Rigidbody> body = hit.collider->attachedRigidbody();
    eng::SceneObject holder = body ? body.gameObject() : o;
    // For a breakable this overwrites rigidScr even when no component is found; for other tags the
    // caller's value stays.
    rigidScr = holder.GetComponent<eng::RigidDemolition>();
    if (rigidScr && rigidScr->objectType == eng::DemolitionObjectType::ConnectedCluster)
        rigidScr->DemolishConnectedCluster({hit.collider});
}

eng::Ref<eng::Rigidbody> ShotRules::BodyOf(const eng::RaycastHit& hit) {
    // A detached piece has a body of its own now; push that one.
    if (hit.collider)
        if (eng::Ref<eng::Rigidbody> now = hit.collider->attachedRigidbody()) return now;
    // With no body attached to the collider now, the one recorded by the raycast is used.
    return hit.rigidbody;
}

void ShotRules::Push(const eng::RaycastHit& hit, eng::Vector3 forward, float strength,
                     eng::Ref<eng::RigidDemolition>& rigidScr) {
    if (!Live(hit) || !hit.rigidbody) return;
    DetachBreakable(hit, rigidScr);
    if (eng::Ref<eng::Rigidbody> body = BodyOf(hit))
        body->AddForceAtPosition(forward * strength, hit.point, eng::ForceMode::VelocityChange);
}

void ShotRules::RandomPush(eng::Engine& e, const eng::RaycastHit& hit, eng::Vector3 position, eng::Vector3 up,
                           float strength, eng::Ref<eng::RigidDemolition>& rigidScr) {
    if (!Live(hit) || !hit.rigidbody) return;
    DetachBreakable(hit, rigidScr);
    // Normalizing drops the random length, so the direction varies but the strength does not.
    eng::Vector3 u = e.random().insideUnitSphere().Normalized();
    float n = static_cast<float>(e.random().Range(-2, 2));
    if (eng::Ref<eng::Rigidbody> body = BodyOf(hit))
        body->AddForceAtPosition(u * strength, position + up * n, eng::ForceMode::VelocityChange);
}

void ShotRules::Delete(eng::Engine& e, const eng::RaycastHit& hit, eng::Ref<eng::RigidDemolition>& rigidScr) {
    if (!Live(hit) || !hit.rigidbody) return;
    eng::SceneObject o = hit.gameObject();
    // These tags must be tested first, since the last branch destroys an object with any tag not
    // named here. A new kind of permanent object needs its tag in this list.
    for (const char* kept : {"DeletePlane", "Floor", "Animal", "Conveyor", "Tank", "HerdChild", "Turret"})
        if (o.CompareTag(kept)) return;
    if (o.CompareTag("Human")) {
        eng::SceneObject root = o.root();
        // Hits on several parts of one human lead to the same root; this test lets only the first
        // lower the count.
        if (root.isDestroying()) return;
        createCube::materialCounter -= 1;
        e.Destroy(root);
    } else if (o.CompareTag("Breakable")) {
        DetachBreakable(hit, rigidScr);
        eng::SceneObject parent = o.parent();
        // The parent is read after the detachment, so it is the current one. If it has a body, the
        // whole parent goes, otherwise just the piece.
        e.Destroy(parent && parent.GetComponent<eng::Rigidbody>() ? parent : o);
    } else if (o.CompareTag("EnemyRay")) {
        if (auto target = o.GetComponent<EnemyRay>()) target->ApplyDamage(kPulseDamage);
    } else {
        createCube::materialCounter -= 1;
        e.Destroy(o);
    }
}

}  // namespace game
