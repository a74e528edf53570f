#pragma once
// The scene's state folded into a hash: every rigid body's pose and velocity (in the scene's slot
// order) and every value the game shows in the run report's statics ("OB:", the mode, the stage...).
// Two runs that hold the same hash at the same frame hold the same state bit for bit; the parts are
// kept so that a differing run can name the first thing that differs.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class Engine;

struct StateCheckpoint {
    /// Frame the state was taken at (at the end of that frame).
    int64_t frame = 0;
    /// Everything below folded together.
    uint64_t total = 0;
    /// One hash per rigid body, in the scene's slot order.
    std::vector<uint32_t> bodies;
    /// One hash per shared value, by its report name, in the order the game added them.
    std::vector<std::pair<std::string, uint32_t>> statics;
};

class StateHash {
  public:
    /// The state at the end of the current frame.
    static StateCheckpoint Take(Engine& engine);
    /// `total` as 16 hexadecimal digits.
    static std::string Hex(uint64_t total);
    /// Empty when `replayed` equals `recorded`; else one line naming what differs first: the first
    /// rigid body (by its object's name, place and speed, read from `engine`, which holds the replayed
    /// state) or the first shared value.
    static std::string FirstDifference(Engine& engine, const StateCheckpoint& recorded,
                                       const StateCheckpoint& replayed);
};

}  // namespace eng
