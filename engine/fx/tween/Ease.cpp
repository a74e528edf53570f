/*
 * Turns linear progress into eased progress, one closed formula per curve.
 */
#include <cmath>

#include "engine_api/Tween.h"

namespace eng {

float Evaluate(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            // Both halves meet at the middle: at t = 0.5 each gives 0.5.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            float u = 1 - t;
            return 1 - 4 * u * u * u;
        }
        case Ease::InOutSine:
            return 0.5f * (1 - std::cos(kPi * t));
        case Ease::OutBack: {
            // Overshoots by about 10 % before settling at 1.
            constexpr float c1 = 1.70158f, c3 = c1 + 1;
            // u runs from -1 to 0, so the curve starts at 1 - c3 + c1 = 0 and ends at exactly 1.
            float u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
    }
    // Reached only by a value outside the cases above; it plays as linear.
    return t;
}

}  // namespace eng
