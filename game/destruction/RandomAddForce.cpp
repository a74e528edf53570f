/*
 * Runs one endless coroutine, started only if the object has a rigid body.
 */
#include "game/destruction/RandomAddForce.h"

#include "engine_api/Engine.h"
#include "engine_api/Physics.h"
#include "engine_api/Random.h"

namespace game {

void RandomAddForce::Start() {
    rb = gameObject().GetComponent<eng::Rigidbody>();
    if (!rb) return;
    StartCoroutine(RandomMove(), "RandomMove");
}

eng::Coroutine RandomAddForce::RandomMove() {
    for (;;) {
        co_await eng::WaitForSeconds{interval};
        // The body can be destroyed during the wait; the loop then ends for good.
        if (!rb) co_return;
        eng::Random& random = engine().random();
        randomDirection = random.Range(-359, 359);
        gameObject().Rotate({0, 0, static_cast<float>(randomDirection)}, true);
        vector.x = static_cast<float>(random.Range(5, 7));
        // Clearing the old velocity keeps successive hops from adding up, so each starts from
        // rest.
        rb->SetVelocity({});
        // The impulse is along the object's axes as they are after the turn.
        rb->AddForce(gameObject().rotation() * vector, eng::ForceMode::Impulse);
    }
}

}  // namespace game
