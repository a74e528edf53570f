#pragma once
// The engine's one slot table behind every checked handle (scene objects, components, physics bodies,
// colliders and springs, GPU resources, sound voices): values in reusable slots addressed by an index
// plus a generation. Freeing a slot bumps its generation, so every id handed out before reads as none
// and a reused slot never answers to an old id.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace eng {

/// The id of one slot: index plus generation. Generation 0 never names a live slot, so the
/// default id is none.
struct SlotId {
    uint32_t index = 0;
    uint32_t generation = 0;

    constexpr bool IsNone() const { return generation == 0; }
    constexpr bool operator==(const SlotId&) const = default;
    /// The one packed form of engine handles: index in the high 32 bits, generation in the low 32;
    /// 0 for none.
    constexpr uint64_t Packed() const {
        return IsNone() ? 0 : (static_cast<uint64_t>(index) << 32) | generation;
    }
    /// The id a packed value names; none for 0.
    static constexpr SlotId Unpack(uint64_t packed) {
        return {static_cast<uint32_t>(packed >> 32), static_cast<uint32_t>(packed & 0xffffffffu)};
    }
};

/// Values of type T (default-constructible, movable) in reusable slots with generations.
template <class T>
class SlotMap {
  public:
    /// Stores `value` in a free slot (or a new one) and returns its id (never none).
    SlotId Insert(T value) {
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        Slot& s = slots_[index];
        s.value = std::move(value);
        s.live = true;
        ++live_;
        return {index, s.generation};
    }

    /// The live value `id` names, or nullptr (none, stale or out of range). Valid until the next
    /// Insert (which may move the table).
    T* Get(SlotId id) {
        if (id.index >= slots_.size()) return nullptr;
        Slot& s = slots_[id.index];
        return s.live && s.generation == id.generation ? &s.value : nullptr;
    }
    const T* Get(SlotId id) const { return const_cast<SlotMap*>(this)->Get(id); }
    bool Contains(SlotId id) const { return Get(id) != nullptr; }

    /// Frees the slot `id` names and hands its value back; nullopt (and nothing changes) when `id`
    /// names no live slot. The value is moved out before the slot is reused, so its destructor may
    /// run later and even insert again.
    std::optional<T> Erase(SlotId id) {
        if (!Get(id)) return std::nullopt;
        Slot& s = slots_[id.index];
        std::optional<T> out(std::move(s.value));
        s.value = T();
        s.live = false;
        s.generation = s.generation == UINT32_MAX ? 1 : s.generation + 1;
        free_.push_back(id.index);
        --live_;
        return out;
    }

    // --- by slot index, for records that refer to each other by index ---
    /// Number of slots ever made (live or free); valid indices are below it.
    uint32_t SlotCount() const { return static_cast<uint32_t>(slots_.size()); }
    bool IsLive(uint32_t index) const { return index < slots_.size() && slots_[index].live; }
    /// The id of slot `index` as it stands (its current generation); none when out of range.
    SlotId IdAt(uint32_t index) const {
        return index < slots_.size() ? SlotId{index, slots_[index].generation} : SlotId{};
    }
    /// The value in slot `index` (a default value when the slot is free). The index must be below
    /// SlotCount(). Valid until the next Insert.
    T& operator[](uint32_t index) { return slots_[index].value; }
    const T& operator[](uint32_t index) const { return slots_[index].value; }

    /// Number of live values.
    size_t size() const { return live_; }
    bool empty() const { return live_ == 0; }
    /// Calls f(SlotId, T&) for every live value in slot order. f must not insert or erase.
    template <class F>
    void ForEach(F&& f) {
        for (uint32_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].live) f(SlotId{i, slots_[i].generation}, slots_[i].value);
    }
    template <class F>
    void ForEach(F&& f) const {
        for (uint32_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].live) f(SlotId{i, slots_[i].generation}, slots_[i].value);
    }
    /// Makes room for `n` slots without moving the table on the next inserts.
    void Reserve(size_t n) { slots_.reserve(n); }
    /// Bytes the table itself holds (slots and free list), not what the values own.
    size_t CapacityBytes() const {
        return slots_.capacity() * sizeof(Slot) + free_.capacity() * sizeof(uint32_t);
    }

  private:
    struct Slot {
        T value = T();
        uint32_t generation = 1;
        bool live = false;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    size_t live_ = 0;
};

}  // namespace eng
