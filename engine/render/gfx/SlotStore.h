#pragma once
// Internal: a vector of records addressed by index + generation, so stale handles read as none.

#include <cstdint>
#include <vector>

namespace eng::gfx {

/// Stores T in reusable slots; handles pack (index + 1) in the low 20 bits and a generation above.
template <typename T>
class SlotStore {
  public:
    static constexpr uint32_t kIndexBits = 20;
    static constexpr uint32_t kIndexMask = (1u << kIndexBits) - 1;

    /// Stores `value`; returns its handle (never 0), or 0 when all slots are in use.
    uint32_t Add(T value) {
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            if (slots_.size() >= kIndexMask) return 0;
            index = static_cast<uint32_t>(slots_.size());
            slots_.push_back({});
        }
        Slot& s = slots_[index];
        s.value = std::move(value);
        s.alive = true;
        return (index + 1) | (s.generation << kIndexBits);
    }
    /// The record for `handle`; nullptr for 0, stale or unknown handles. Valid until the next Add/Remove.
    T* Get(uint32_t handle) {
        uint32_t index = (handle & kIndexMask);
        if (index == 0 || index > slots_.size()) return nullptr;
        Slot& s = slots_[index - 1];
        if (!s.alive || s.generation != (handle >> kIndexBits)) return nullptr;
        return &s.value;
    }
    /// Slot index (0-based) of a live handle; only meaningful after Get returned non-null.
    static uint32_t IndexOf(uint32_t handle) { return (handle & kIndexMask) - 1; }
    /// Frees the slot; returns the old value through `out` when the handle was live.
    bool Remove(uint32_t handle, T& out) {
        T* v = Get(handle);
        if (!v) return false;
        out = std::move(*v);
        uint32_t index = IndexOf(handle);
        Slot& s = slots_[index];
        s.alive = false;
        s.value = T{};
        s.generation = (s.generation + 1) & ((1u << (32 - kIndexBits)) - 1);
        free_.push_back(index);
        return true;
    }
    /// Calls f(T&) for every live record.
    template <typename F>
    void ForEach(F&& f) {
        for (Slot& s : slots_)
            if (s.alive) f(s.value);
    }

  private:
    struct Slot {
        T value{};
        uint32_t generation = 0;
        bool alive = false;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

}  // namespace eng::gfx
