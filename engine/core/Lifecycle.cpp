/*
 * Drives components through Awake, OnEnable, OnDisable and OnDestroy as their objects are
 * activated, staged or destroyed. UpdateComponentState compares what a component should be with
 * its called flags and runs what is missing; RefreshActivation and WakeStaged feed components into
 * it, while DestroyNow makes the closing calls itself before freeing slots. Game callbacks may
 * change the store at any point, so the loops work on copied index lists and check generations
 * again before going on.
 */
#include <vector>

#include "engine/core/EngineAccess.h"
#include "engine/core/EngineInternal.h"
#include "engine/core/ObjectStore.h"
#include "engine_api/Engine.h"

namespace eng::internal {

SceneObject Handle(Engine& e, uint32_t index) {
    return SceneObject(&e, index, EngineAccess::Store(e).ObjectGeneration(index));
}

// Safe to repeat: the called flags make a second call with unchanged state do nothing. Templates
// get no calls at all.
void UpdateComponentState(Engine& e, Component* c) {
    ObjectStore& s = EngineAccess::Store(e);
    uint32_t ci = EngineAccess::Index(*c);
    const ComponentRecord& cr = s.components[ci];
    const ObjectRecord& o = s.objects[cr.object];
    if (o.isTemplate) return;
    bool objectActive = o.activeInHierarchy && !cr.destroying;
    uint32_t gen = EngineAccess::Generation(*c);
    if (objectActive && !EngineAccess::AwakeCalled(*c)) {
        // Set before the call, so that a nested update from inside Awake does not run Awake again.
        EngineAccess::AwakeCalled(*c) = true;
        c->Awake();
        // Awake may have destroyed its own component; c would then dangle.
        if (!s.GetComponent(ci, gen)) return;
    }
    // Looked up afresh, since Awake may have moved the records or changed the active state.
    const ObjectRecord& o2 = s.objects[s.components[ci].object];
    bool want = o2.activeInHierarchy && c->enabled() && !s.components[ci].destroying;
    if (want && o2.staged) {
        // The staged scene is enabled all together when its load wakes it.
        s.stagedComponents.emplace_back(ci, gen);
        return;
    }
    if (want && !EngineAccess::EnableCalled(*c)) {
        EngineAccess::EnableCalled(*c) = true;
        c->OnEnable();
        // Start is queued, not run here. Re-enabling a component that has already started queues
        // nothing.
        if (!EngineAccess::StartCalled(*c)) s.startQueue.emplace_back(ci, gen);
    } else if (!want && EngineAccess::EnableCalled(*c)) {
        EngineAccess::EnableCalled(*c) = false;
        c->OnDisable();
    }
}

void RefreshActivation(Engine& e, uint32_t index) {
    ObjectStore& s = EngineAccess::Store(e);
    // Collect the subtree first: callbacks may create objects and move the storage.
    std::vector<uint32_t> order{index};
    for (size_t i = 0; i < order.size(); ++i)
        for (uint32_t c : s.objects[order[i]].children) order.push_back(c);
    std::vector<uint32_t> changed;
    // Parents come before their children in this list, so the parent's flag is already up to date.
    // Switching off a root changes an active child too, but a child with activeSelf false was
    // inactive already and gets no calls.
    for (uint32_t oi : order) {
        ObjectRecord& r = s.objects[oi];
        bool parentActive = r.parent == kNoIndex ? true : s.objects[r.parent].activeInHierarchy;
        bool now = parentActive && r.activeSelf;
        if (now != r.activeInHierarchy) {
            r.activeInHierarchy = now;
            changed.push_back(oi);
        }
    }
    for (uint32_t oi : changed) {
        uint32_t gen = s.ObjectGeneration(oi);
        bool active = s.objects[oi].activeInHierarchy;
        std::vector<uint32_t> comps = s.objects[oi].components;
        for (uint32_t ci : comps) {
            // A callback may destroy the object, which ends the work on its remaining components.
            if (!s.Get(oi, gen)) break;
            Component* c = s.components[ci].ptr.get();
            if (!c) continue;
            // Deactivating the object stops the component's coroutines before OnDisable runs;
            // clearing only the component's own enabled flag does not pass through here.
            if (!active) s.coroutines.Stop(ci, EngineAccess::Generation(*c), nullptr);
            UpdateComponentState(e, c);
        }
    }
}

void WakeStaged(Engine& e) {
    ObjectStore& s = EngineAccess::Store(e);
    // Both staging marks must be cleared first, or UpdateComponentState would put the components
    // back on the waiting list.
    s.staging = false;
    for (uint32_t i = 0; i < s.objects.SlotCount(); ++i)
        if (s.objects.IsLive(i)) s.objects[i].staged = false;
    // Enabling may stage nothing further, but callbacks may add components: take the list first.
    std::vector<std::pair<uint32_t, uint32_t>> waiting = std::move(s.stagedComponents);
    s.stagedComponents.clear();
    for (auto [ci, gen] : waiting)
        if (Component* c = s.GetComponent(ci, gen)) UpdateComponentState(e, c);
}

void DiscardStaged(Engine& e) {
    ObjectStore& s = EngineAccess::Store(e);
    s.staging = false;
    for (uint32_t i = 0; i < s.objects.SlotCount(); ++i) {
        if (!s.objects.IsLive(i)) continue;
        const ObjectRecord& r = s.objects[i];
        // Roots are enough, because DestroyNow takes their children along. Templates are kept and
        // lose only their staged mark below.
        if (r.staged && !r.isTemplate && r.parent == kNoIndex) DestroyNow(e, i);
    }
    for (uint32_t i = 0; i < s.objects.SlotCount(); ++i)
        if (s.objects.IsLive(i)) s.objects[i].staged = false;
    s.stagedComponents.clear();
}

void DestroyNow(Engine& e, uint32_t index) {
    ObjectStore& s = EngineAccess::Store(e);
    if (!s.objects.IsLive(index)) return;
    std::vector<uint32_t> order{index};
    for (size_t i = 0; i < order.size(); ++i)
        for (uint32_t c : s.objects[order[i]].children) order.push_back(c);
    std::vector<uint32_t> gens;
    for (uint32_t oi : order) {
        // The whole subtree is marked before the first callback runs.
        s.objects[oi].destroying = true;
        gens.push_back(s.ObjectGeneration(oi));
    }
    for (size_t k = 0; k < order.size(); ++k) {
        uint32_t oi = order[k];
        if (!s.Get(oi, gens[k])) continue;
        std::vector<uint32_t> comps = s.objects[oi].components;
        for (uint32_t ci : comps) {
            Component* c = s.components[ci].ptr.get();
            if (!c) continue;
            // With this set, an update triggered from a callback cannot enable the component
            // again.
            s.components[ci].destroying = true;
            s.coroutines.Stop(ci, EngineAccess::Generation(*c), nullptr);
            if (EngineAccess::EnableCalled(*c)) {
                EngineAccess::EnableCalled(*c) = false;
                c->OnDisable();
            }
            // A component that never woke, such as one on an object that was never active, gets no
            // OnDestroy.
            if (EngineAccess::AwakeCalled(*c)) c->OnDestroy();
        }
    }
    // Detach the subtree root, then free everything. Children added during callbacks go too.
    if (!s.Get(index, gens[0])) return;
    uint32_t parent = s.objects[index].parent;
    if (parent != kNoIndex) std::erase(s.objects[parent].children, index);
    s.objects[index].parent = kNoIndex;
    // Walked again because callbacks may have added or removed children since the first list.
    std::vector<uint32_t> all{index};
    for (size_t i = 0; i < all.size(); ++i)
        for (uint32_t c : s.objects[all[i]].children) all.push_back(c);
    for (uint32_t oi : all) {
        for (uint32_t ci : s.objects[oi].components) {
            if (Component* c = s.components[ci].ptr.get())
                s.coroutines.Stop(ci, EngineAccess::Generation(*c), nullptr);
            s.FreeComponent(ci);
        }
        if (!s.objects[oi].isTemplate) --s.liveSceneObjects;
        if (s.objects[oi].isTemplate) {
            // The map is keyed by string, so the entry is found by its slot index.
            for (auto it = s.templates.begin(); it != s.templates.end(); ++it)
                if (it->second == oi) {
                    s.templates.erase(it);
                    break;
                }
        }
        s.FreeObject(oi);
    }
}

}  // namespace eng::internal
