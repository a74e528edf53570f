/*
 * Connects components to the engine's object store. A component knows its slot index and
 * generation, and operations that touch the store first check that the slot still holds it.
 * AddComponentRaw establishes that link and then lets the activation code bring the component into
 * its proper state.
 */
#include "engine_api/Component.h"

#include "engine/core/EngineAccess.h"
#include "engine/core/EngineInternal.h"
#include "engine/core/ObjectStore.h"
#include "engine_api/Engine.h"

namespace eng {

// False before attachment, when there is no engine yet, and after the slot was freed or reused.
bool Component::IsValid() const {
    return engine_ && EngineAccess::Store(*engine_).GetComponent(index_, generation_) == this;
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    // On an unattached component only the flag changes; AddComponentRaw applies it later through
    // UpdateComponentState.
    enabled_ = on;
    if (IsValid()) internal::UpdateComponentState(*engine_, this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_.activeInHierarchy();
}

void Component::StartCoroutine(Coroutine routine, std::string name) {
    // Without a live, active owner the routine is dropped without running.
    if (!IsValid() || !object_.activeInHierarchy()) return;
    EngineAccess::Store(*engine_).coroutines.Start(*engine_, std::move(routine), index_, generation_,
                                                   std::move(name));
}

void Component::StopCoroutine(const std::string& name) {
    if (IsValid()) EngineAccess::Store(*engine_).coroutines.Stop(index_, generation_, &name);
}

void Component::StopAllCoroutines() {
    if (IsValid()) EngineAccess::Store(*engine_).coroutines.Stop(index_, generation_, nullptr);
}

namespace detail {

Component* ResolveComponent(Engine* e, uint32_t index, uint32_t generation) {
    return EngineAccess::Store(*e).GetComponent(index, generation);
}

Component* AddComponentRaw(SceneObject obj, std::unique_ptr<Component> c) {
    Engine& e = *obj.engine();
    ObjectStore& s = EngineAccess::Store(e);
    uint32_t ci = s.AllocComponent();
    ComponentRecord& cr = s.components[ci];
    cr.object = obj.index();
    cr.ptr = std::move(c);
    Component* raw = cr.ptr.get();
    EngineAccess::Attach(*raw, &e, obj, ci, s.ComponentGeneration(ci));
    s.objects[obj.index()].components.push_back(ci);
    internal::UpdateComponentState(e, raw);
    // Activation can run component code that removes the new component, so it is looked up again
    // before the pointer is returned.
    return s.GetComponent(ci, EngineAccess::Generation(*raw)) ? raw : nullptr;
}

// Appends parents before their children. An inactive object cuts off its whole subtree unless
// inactive ones are wanted or it is a template.
void CollectChildren(SceneObject obj, bool includeInactive, std::vector<SceneObject>& out) {
    if (!obj || (!includeInactive && !obj.activeInHierarchy() && !obj.isTemplate())) return;
    out.push_back(obj);
    for (int i = 0; i < obj.childCount(); ++i) CollectChildren(obj.GetChild(i), includeInactive, out);
}

}  // namespace detail
}  // namespace eng
