#pragma once
// A small frame-rate label on its own object: once per second of real time it shows "FPS:" and twice
// the frames counted in that second plus 0 or 1, capped at 60, in green, yellow or red.

#include "engine_api/Component.h"
#include "engine_api/Coroutine.h"
#include "engine_api/Math.h"
#include "engine_api/Widgets.h"

namespace game {

class FPSCounter : public eng::ComponentT<FPSCounter> {
  public:
    /// Frames counted since the last display.
    int frameCount = 0;

    void Start() override;
    void Update() override;

    /// The shown figure for `frames` counted frames and a coin of 0 or 1: frames × 2 + coin, at most 60.
    static int Figure(int frames, int coin);
    /// Green from 35, yellow from 15 to 34, red at 14 or less.
    static eng::Color FigureColor(int figure);

  private:
    /// Shows the figure whenever it is due, checking every `delay` seconds of real time.
    eng::Coroutine DisplaySequence();
    double nextTime = 0;
    eng::Ref<eng::Text> FPScounterText;
    float delay = 1;
};

}  // namespace game
