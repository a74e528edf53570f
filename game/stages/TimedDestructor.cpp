/*
 * A coroutine started once waits on the unscaled clock, so slowing the game does not delay the
 * removal.
 */
#include "game/stages/TimedDestructor.h"

#include "engine_api/Engine.h"

namespace game {

void TimedDestructor::Start() {
    StartCoroutine(Destructor(), "Destructor");
}

eng::Coroutine TimedDestructor::Destructor() {
    co_await eng::WaitForSecondsRealtime{Lifetime};
    if (gameObject()) engine().Destroy(gameObject());
}

}  // namespace game
