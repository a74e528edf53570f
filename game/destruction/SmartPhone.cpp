#include "game/destruction/SmartPhone.h"

#include "engine_api/Engine.h"
#include "game/core/createCube.h"
#include "game/destruction/DetonationNames.h"
#include "game/destruction/SpawnDetonation.h"

namespace game {

void SmartPhone::Start() {
    detonate = engine().FindTemplate(kRocketDetonation);
    if (!detonate) engine().log().Warning(std::string("SmartPhone: no template '") + kRocketDetonation + "'");
    StartCoroutine(StartDeath(), "StartDeath");
}

void SmartPhone::Detonate(eng::Vector3 at) {
    ++count_;
    SpawnDetonation(engine(), detonate, at, gameObject());
}

eng::Coroutine SmartPhone::StartDeath() {
    eng::Random& rng = engine().random();
    co_await eng::WaitForSeconds{rng.Range(5.0f, 10.0f)};
    pos = transform().position();
    pos.x -= dir;
    pos.y -= dir;
    Detonate(pos);
    co_await eng::WaitForSeconds{rng.Range(1.0f, 5.0f)};
    Detonate(transform().position());
    co_await eng::WaitForSeconds{rng.Range(0.5f, 1.5f)};
    Detonate(transform().position());
    createCube::materialCounter -= 1;
    engine().Destroy(gameObject());
}

}  // namespace game
