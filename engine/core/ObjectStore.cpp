/*
 * Frees component slots, running the component's destructor before the slot is erased.
 */
#include "engine/core/ObjectStore.h"

namespace eng {

void ObjectStore::FreeComponent(uint32_t index) {
    // Counted even if the slot is already free.
    ++componentChanges;
    if (!components.IsLive(index)) return;
    components[index].ptr.reset();
    components.Erase(components.IdAt(index));
}

}  // namespace eng
