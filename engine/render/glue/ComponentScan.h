#pragma once
// Walks the engine's component table directly (no per-object lists), for the once-a-frame scene
// collection of renderers, lights and cameras.

#include <utility>
#include <vector>

#include "engine/core/EngineAccess.h"
#include "engine/core/ObjectStore.h"
#include "engine_api/Engine.h"

namespace eng {

/// Calls `f(T&)` for every enabled component of type T (or derived) on an active, non-template object
/// that is not being destroyed, in table order.
template <class T, class F>
void ForEachActiveComponent(const Engine& engine, F&& f) {
    const ObjectStore& store = EngineAccess::Store(engine);
    for (uint32_t i = 0; i < store.components.SlotCount(); ++i) {
        const ComponentRecord& cr = store.components[i];
        if (!cr.ptr || cr.destroying) continue;
        auto* t = dynamic_cast<T*>(cr.ptr.get());
        if (!t || !t->enabled() || !store.objects.IsLive(cr.object)) continue;
        const ObjectRecord& o = store.objects[cr.object];
        if (o.isTemplate || o.destroying || !o.activeInHierarchy || o.staged) continue;
        f(*t);
    }
}

/// As ForEachActiveComponent, over the component slots `slots` (index, generation) only, in their order;
/// slots that no longer hold their component are skipped.
template <class T, class F>
void ForEachActiveComponentOf(const Engine& engine, const std::vector<std::pair<uint32_t, uint32_t>>& slots,
                              F&& f) {
    const ObjectStore& store = EngineAccess::Store(engine);
    for (auto [index, generation] : slots) {
        const ComponentRecord* cr = store.components.Get({index, generation});
        if (!cr || !cr->ptr || cr->destroying) continue;
        auto* t = static_cast<T*>(cr->ptr.get());
        if (!t->enabled() || !store.objects.IsLive(cr->object)) continue;
        const ObjectRecord& o = store.objects[cr->object];
        if (o.isTemplate || o.destroying || !o.activeInHierarchy) continue;
        f(*t);
    }
}

}  // namespace eng
