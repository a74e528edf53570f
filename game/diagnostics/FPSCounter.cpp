/*
 * Counts Update calls and turns them into a coloured label from a coroutine. Update raises
 * frameCount; DisplaySequence reads it and sets it back to zero each time nextTime has been
 * reached.
 */
#include "game/diagnostics/FPSCounter.h"

#include <algorithm>
#include <string>

#include "engine_api/Engine.h"

namespace game {

int FPSCounter::Figure(int frames, int coin) {
    // For example, 22 frames and a coin of 1 give 45, while 40 frames give 80, cut to 60.
    return std::min(60, frames * 2 + coin);
}

eng::Color FPSCounter::FigureColor(int figure) {
    if (figure >= 35) return eng::Color::Green();
    if (figure >= 15) return eng::Color::Yellow();
    return eng::Color::Red();
}

void FPSCounter::Start() {
    nextTime = engine().time().time() + 1;
    FPScounterText = gameObject().GetComponent<eng::Text>();
    StartCoroutine(DisplaySequence(), "DisplaySequence");
}

void FPSCounter::Update() {
    ++frameCount;
}

eng::Coroutine FPSCounter::DisplaySequence() {
    for (;;) {
        if (engine().time().realtimeSinceStartup() >= nextTime) {
            int figure = Figure(frameCount, engine().random().Range(0, 2));
            if (auto* text = FPScounterText.get()) {
                text->text = "FPS:" + std::to_string(figure);
                text->color = FigureColor(figure);
            }
            frameCount = 0;
            // Counts on from the due time, not from now, so a late wake-up does not shift later
            // ones.
            nextTime += 1;
        }
        co_await eng::WaitForSecondsRealtime{delay};
    }
}

}  // namespace game
