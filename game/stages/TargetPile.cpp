#include "game/stages/TargetPile.h"

#include "engine_api/Engine.h"
#include "game/core/createCube.h"

namespace game {

void TargetPile::Start() {
    eng::SceneObject o = gameObject();
    for (int i = 0; i < o.childCount(); ++i) pieces.push_back(o.GetChild(i));
    o.DetachChildren();
    createCube::materialCounter += static_cast<int>(pieces.size());
}

void TargetPile::OnDestroy() {
    for (eng::SceneObject p : pieces) {
        // Pieces already gone (blown into the clean-up volume) were counted off there.
        if (!p || p.isDestroying()) continue;
        engine().Destroy(p);
        --createCube::materialCounter;
    }
    pieces.clear();
}

}  // namespace game
