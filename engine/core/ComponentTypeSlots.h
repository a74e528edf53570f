#pragma once
// The component slots holding one type, kept between frames: the component table is walked with a
// type test only after a slot was taken or freed, so systems that visit a few components of one type
// each frame (canvases, decal projectors) do not test every component of the scene.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/ObjectStore.h"

namespace eng {

template <class T>
class ComponentTypeSlots {
  public:
    /// A slot by index and generation, so a reused slot is not mistaken for the component it held.
    using Slot = std::pair<uint32_t, uint32_t>;

    /// The slots of every component of type T (or derived) in `store`, in table order; walks the table
    /// again only when its change count moved since the last call.
    const std::vector<Slot>& Find(const ObjectStore& store) {
        if (store.componentChanges != scannedChanges_) {
            scannedChanges_ = store.componentChanges;
            slots_.clear();
            for (uint32_t i = 0; i < store.components.SlotCount(); ++i) {
                const ComponentRecord& cr = store.components[i];
                if (cr.ptr && dynamic_cast<T*>(cr.ptr.get()))
                    slots_.emplace_back(i, store.ComponentGeneration(i));
            }
        }
        return slots_;
    }

  private:
    std::vector<Slot> slots_;
    uint64_t scannedChanges_ = ~uint64_t{0};
};

}  // namespace eng
