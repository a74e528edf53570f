/*
 * Maps a stored quality number to one of four constant records that live for the whole program, so
 * callers may keep the returned reference.
 */
#include "game/core/QualityLevel.h"

#include "game/core/createCube.h"

namespace game {

const QualityLevel& QualityLevelFor(int stored) {
    // The graphics presets are indexed by the stored value (0 ultra-low, 1 low, 2 high, 3 lowest).
    static constexpr QualityLevel kHigh{createCube::HIGH, 2, 2, 0.03f, 50, true};
    static constexpr QualityLevel kLow{createCube::LOW, 1, 1, 0.03f, 30, false};
    static constexpr QualityLevel kUltraLow{createCube::ULTRA_LOW, 1, 0, 0.06f, 6, false};
    static constexpr QualityLevel kFknUltraLow{createCube::FKN_ULTRA_LOW, 1, 3, 0.12f, 5, false};
    switch (stored) {
        case createCube::HIGH:
            return kHigh;
        case createCube::ULTRA_LOW:
            return kUltraLow;
        case createCube::FKN_ULTRA_LOW:
            return kFknUltraLow;
        // A stored 1 has no case of its own and lands here with unknown values such as 7, so a
        // caller always gets a usable record.
        default:
            return kLow;
    }
}

}  // namespace game
