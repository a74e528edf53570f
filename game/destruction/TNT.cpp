/*
 * Runs the block's fuse as one coroutine, from the random wait to the removal. ExplodeTNT starts
 * it, and lit_ is never reset, so a block burns once.
 */
#include "game/destruction/TNT.h"

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "game/core/createCube.h"
#include "game/destruction/DetonationNames.h"
#include "game/destruction/SpawnDetonation.h"

namespace game {

void TNT::Start() {
    detonate = engine().FindTemplate(kCraftDetonation);
    if (!detonate) engine().log().Warning(std::string("TNT: no template '") + kCraftDetonation + "'");
}

void TNT::ExplodeTNT() {
    // One fuse per block: a second start would detonate twice and lower the count twice.
    if (lit_) return;
    lit_ = true;
    StartCoroutine(ExplodeDetonator(), "ExplodeDetonator");
}

eng::Coroutine TNT::ExplodeDetonator() {
    eng::Random& rng = engine().random();
    co_await eng::WaitForSeconds{rng.Range(0.5f, 1.4f)};
    // Read after the fuse, so a block moved meanwhile detonates near its new place.
    pos = transform().position();
    pos.y -= rng.Range(-0.1f, 0.1f);
    pos.x -= rng.Range(-0.4f, 0.4f);
    pos.z -= rng.Range(-0.4f, 0.4f);
    // A second lookup covers a template that was not found at the start; if it is still absent,
    // only the blast is left out.
    if (!detonate) detonate = engine().FindTemplate(kCraftDetonation);
    SpawnDetonation(engine(), detonate, pos, gameObject());
    if (auto r = gameObject().GetComponent<eng::MeshRenderer>()) r->SetColor("_Color", {0.5f, 0.5f, 0.5f, 1});
    co_await eng::WaitForSeconds{4};
    createCube::materialCounter -= 1;
    engine().Destroy(gameObject());
}

}  // namespace game
