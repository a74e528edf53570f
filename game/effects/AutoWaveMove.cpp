/*
 * Offsets its object from the position saved in Start by a sine of elapsed time.
 */
#include "game/effects/AutoWaveMove.h"

#include <cmath>
#include "engine_api/Engine.h"

namespace game {

void AutoWaveMove::Start() {
    default_pos_ = gameObject().localPosition();
}

void AutoWaveMove::Update() {
    time += engine().time().deltaTime();
    // A zero waveTime holds the start position instead of dividing by zero.
    float phase = waveTime != 0 ? 2 * 3.14159265f * time / waveTime : 0;
    gameObject().SetLocalPosition(default_pos_ + moveSpeed * std::sin(phase));
}

}  // namespace game
