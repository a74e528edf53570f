#include "game/destruction/Present.h"

#include "engine_api/Engine.h"
#include "game/core/createCube.h"
#include "game/destruction/DetonationNames.h"
#include "game/destruction/SpawnDetonation.h"

namespace game {

void Present::Start() {
    detonate = engine().FindTemplate(kRocketDetonation);
    if (!detonate) engine().log().Warning(std::string("Present: no template '") + kRocketDetonation + "'");
    StartCoroutine(StartDeath(), "StartDeath");
}

void Present::Detonate(eng::Vector3 at) {
    ++count_;
    SpawnDetonation(engine(), detonate, at, gameObject());
}

eng::Coroutine Present::StartDeath() {
    co_await eng::WaitForSeconds{4};
    pos = transform().position();
    pos.y -= dir;
    Detonate(pos);
    co_await eng::WaitForSeconds{1};
    Detonate(transform().position());
    co_await eng::WaitForSeconds{2};  // nothing at 6 s
    for (int i = 0; i < 6; ++i) {     // 7, 8, 9, 10, 11, 12 s
        Detonate(transform().position());
        co_await eng::WaitForSeconds{1};
    }
    Detonate(transform().position());  // two at 13 s
    Detonate(transform().position());
    createCube::materialCounter -= 1;
    engine().Destroy(gameObject());
}

}  // namespace game
