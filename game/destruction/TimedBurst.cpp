/*
 * Looks the detonation template up once at start, then leaves the rest to a coroutine that sleeps
 * through each wait and, after the last step, lowers the shared placement counter before
 * destroying the prop.
 */
#include "game/destruction/TimedBurst.h"

#include "engine_api/Engine.h"
#include "game/core/createCube.h"
#include "game/destruction/DetonationNames.h"
#include "game/destruction/SpawnDetonation.h"

namespace game {

void TimedBurst::Start() {
    detonate_ = engine().FindTemplate(kRocketDetonation);
    if (!detonate_) engine().log().Warning(kind_ + ": no template '" + kRocketDetonation + "'");
    StartCoroutine(StartDeath(), "StartDeath");
}

void TimedBurst::Detonate(eng::Vector3 at) {
    ++count_;
    SpawnDetonation(engine(), detonate_, at, gameObject());
}

eng::Coroutine TimedBurst::StartDeath() {
    // Kept outside both loops so the offset is used once per schedule: with steps of 1 and 3
    // detonations, only the first of the four is shifted.
    bool first = true;
    for (const BurstStep& step : schedule) {
        float wait =
            step.minWait == step.maxWait ? step.minWait : engine().random().Range(step.minWait, step.maxWait);
        co_await eng::WaitForSeconds{wait};
        for (int i = 0; i < step.detonations; ++i) {
            Detonate(transform().position() + (first ? firstOffset : eng::Vector3{}));
            first = false;
        }
    }
    createCube::materialCounter -= 1;
    engine().Destroy(gameObject());
}

}  // namespace game
