#include "game/core/DeletePlane.h"

#include "engine_api/Engine.h"
#include "engine_api/Physics.h"
#include "game/core/createCube.h"
#include "game/stages/LooseScenery.h"

namespace game {

void DeletePlane::OnTriggerEnter(eng::Collider& other) {
    eng::SceneObject ob = other.gameObject();
    // An object already on its way out (another of its colliders entered first) counts once.
    if (!ob || ob.isDestroying() || !ob.activeInHierarchy()) return;
    if (ob.CompareTag("Breakable")) {
        eng::SceneObject parent = ob.parent();
        if (!parent) return;
        engine().Destroy(parent.GetComponent<eng::Rigidbody>() ? parent : ob);
        return;
    }
    if (ob.CompareTag("Tank")) return;
    eng::SceneObject top = ob.root();
    // Stage scenery was never counted, so removing it leaves the count alone.
    if (top.GetComponent<LooseScenery>()) {
        engine().Destroy(top);
        return;
    }
    --createCube::materialCounter;
    top.SetActive(false);
    engine().Destroy(top);
}

}  // namespace game
