/*
 * Handles one particle hit at a time through a chain of tag tests in which the first match
 * decides. Permanent scenery is sorted out first, because the last branch destroys whatever no
 * earlier test has claimed.
 */
#include "game/destruction/FlameCollisionSender.h"

#include "engine_api/AnimalAgent.h"
#include "engine_api/Engine.h"
#include "engine_api/Physics.h"
#include "game/core/createCube.h"
#include "game/destruction/EnemyRay.h"

namespace game {

void FlameCollisionSender::OnParticleCollision(eng::SceneObject other) {
    // The engine also reports hits seen from the hit object's side; only this effect's own hits burn.
    if (!other || other.isDestroying() || other.IsChildOf(gameObject())) return;
    eng::Engine& e = engine();
    if (other.CompareTag("DeletePlane") || other.CompareTag("Floor") || other.CompareTag("Tank") ||
        other.CompareTag("Turret") || other.CompareTag("Conveyor"))
        return;
    if (other.CompareTag("Animal")) {
        if (auto agent = other.GetComponent<eng::AnimalAgent>()) agent->ApplyDamage(kAnimalDamage);
    } else if (other.CompareTag("HerdChild")) {
        // The part that was hit has no health of its own here; the damage goes to the agent on the
        // root, and only if that root is tagged Animal.
        eng::SceneObject root = other.root();
        if (root.CompareTag("Animal"))
            if (auto agent = root.GetComponent<eng::AnimalAgent>()) agent->ApplyDamage(kHerdChildDamage);
    } else if (other.CompareTag("Human")) {
        eng::SceneObject root = other.root();
        // The check at the top covers only the part that was hit. Two parts of one person can be
        // hit in turn, and without this test the count would drop twice.
        if (root.isDestroying()) return;
        createCube::materialCounter -= 1;
        e.Destroy(root);
    } else if (other.CompareTag("Breakable")) {
        // A piece whose direct parent has a rigid body takes that whole parent with it; otherwise
        // just the piece goes.
        eng::SceneObject parent = other.parent();
        e.Destroy(parent && parent.GetComponent<eng::Rigidbody>() ? parent : other);
    } else if (other.CompareTag("EnemyRay")) {
        if (auto target = other.GetComponent<EnemyRay>()) target->ApplyDamage(kTargetDamage);
    } else {
        e.Destroy(other);
        createCube::materialCounter -= 1;
    }
}

}  // namespace game
