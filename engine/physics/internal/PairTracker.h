#pragma once
// Turns the set of touching pairs of each step into begin / stay / end phases by comparing it with the
// set of the previous step. Pairs are keys of two 32-bit collider slots.

#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace eng::phys::physics {

/// Key of an ordered pair of collider slots.
inline uint64_t PairKey(uint32_t first, uint32_t second) {
    return (uint64_t(first) << 32) | second;
}

class PairTracker {
  public:
    /// Compares `current` (sorted, unique) with the previous step's set and calls
    /// emit(key, phase, indexInCurrent) per pair in key order (index is -1 for End); then keeps `current`.
    template <class Emit>
    void Update(const std::vector<uint64_t>& current, Emit&& emit) {
        DropForgotten();
        size_t i = 0, j = 0;
        while (i < previous_.size() || j < current.size()) {
            if (j == current.size() || (i < previous_.size() && previous_[i] < current[j])) {
                emit(previous_[i++], ContactPhase::End, -1);
            } else if (i == previous_.size() || current[j] < previous_[i]) {
                emit(current[j], ContactPhase::Begin, static_cast<long>(j));
                ++j;
            } else {
                emit(current[j], ContactPhase::Stay, static_cast<long>(j));
                ++i, ++j;
            }
        }
        previous_ = current;
    }

    /// Drops every remembered pair containing this collider slot, so it never ends or stays.
    void Forget(uint32_t slot);

    /// Bytes held.
    size_t Bytes() const { return (previous_.capacity() + forgotten_.capacity()) * sizeof(uint64_t); }

  private:
    void DropForgotten();

    std::vector<uint64_t> previous_;
    std::vector<uint64_t> forgotten_;  // slots, sorted lazily
};

}  // namespace eng::phys::physics
