/*
 * Removes the pairs of forgotten collider slots from the remembered set in one batch when Update
 * next runs, instead of scanning the set on each Forget.
 */
#include "engine/physics/internal/PairTracker.h"

#include <algorithm>

namespace eng::phys::physics {

void PairTracker::Forget(uint32_t slot) {
    forgotten_.push_back(slot);
}

void PairTracker::DropForgotten() {
    if (forgotten_.empty()) return;
    std::sort(forgotten_.begin(), forgotten_.end());
    auto gone = [this](uint64_t key) {
        uint64_t a = key >> 32, b = key & 0xFFFFFFFFu;
        return std::binary_search(forgotten_.begin(), forgotten_.end(), a) ||
               std::binary_search(forgotten_.begin(), forgotten_.end(), b);
    };
    // remove_if keeps the remaining keys in order, which the merge in Update depends on.
    previous_.erase(std::remove_if(previous_.begin(), previous_.end(), gone), previous_.end());
    forgotten_.clear();
}

}  // namespace eng::phys::physics
