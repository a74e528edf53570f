#pragma once
// Components: behaviour attached to scene objects, called by the engine at fixed moments, and Ref<T>,
// the checked handle through which game code keeps a component between calls.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine_api/Check.h"
#include "engine_api/Coroutine.h"
#include "engine_api/SceneObject.h"

namespace eng {

class Collider;
struct Collision;
class CloneMap;
class EngineAccess;

/// Base of every component. Derive through ComponentT<Self> so that template copies work.
class Component {
  public:
    virtual ~Component() = default;

    /// The object the component is attached to; none once it is destroyed.
    SceneObject gameObject() const { return object_; }
    /// The same object, named for transform work.
    SceneObject transform() const { return object_; }
    /// The engine that owns the component (only call on a component that exists: inside its own calls
    /// or through a Ref that is not none).
    Engine& engine() const { return *engine_; }
    /// True while the component exists (false from its destruction on, and for a component that was
    /// never added to an object).
    bool IsValid() const;

    /// Enabled components receive per-frame calls while their object is active in the hierarchy.
    bool enabled() const { return enabled_; }
    /// Enables or disables; a change on an active object calls OnEnable or OnDisable at once.
    void SetEnabled(bool on);
    /// Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // --- calling moments (override what is needed) ---
    /// Right after creation (or when the object first becomes active); once per component.
    virtual void Awake() {}
    /// Each time the component becomes enabled on an active object (right after Awake the first time).
    virtual void OnEnable() {}
    /// Each time it stops being enabled and active (also before OnDestroy).
    virtual void OnDisable() {}
    /// Once, before the first Update (components created during a frame get it before their first step).
    virtual void Start() {}
    /// Once per frame while enabled and active, after the interface's pointer pass.
    virtual void Update() {}
    /// After every Update of the frame.
    virtual void LateUpdate() {}
    /// Once per fixed physics step, before the step.
    virtual void FixedUpdate() {}
    /// Contacts of this object's colliders (or its body's) with another object: the first step they
    /// touch, each step they stay touching, the step they part. The Collision is valid during the call.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    /// The same for trigger overlaps; the argument is the other object's collider, valid during the call
    /// only (keep a Ref, never the reference).
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    /// A particle of a system on `other` hit this object, or a particle of this object's system hit
    /// `other`.
    virtual void OnParticleCollision(SceneObject other) {}
    /// The immediate-mode interface pass (boxes and labels through engine().gui()).
    virtual void OnGUI() {}
    /// When the component or its object is destroyed (at the frame's destruction phase or engine
    /// teardown), if it ever had Awake; it still exists during the call.
    virtual void OnDestroy() {}

    /// A copy for template instantiation: every field value is copied, runtime links are not.
    virtual std::unique_ptr<Component> CloneComponent() const = 0;
    /// After a hierarchy was copied, maps references into the original hierarchy onto the copy.
    virtual void RemapReferences(const CloneMap&) {}
    /// Which physics callbacks this component overrides (kContactCallbacks, kTriggerCallbacks); the
    /// physics layer collects contact events only for bodies whose object carries a listener. ComponentT
    /// works it out; a private override counts as listening.
    virtual unsigned physicsCallbacks() const { return kContactCallbacks | kTriggerCallbacks; }
    static constexpr unsigned kContactCallbacks = 1, kTriggerCallbacks = 2;

    // --- timed sequences ---
    /// Starts a timed sequence owned by this component, running it at once up to its first wait; `name`
    /// allows StopCoroutine(name). Ignored (the sequence is dropped unrun) on an inactive object or a
    /// component that no longer exists. The sequence ends with its owner's destruction.
    void StartCoroutine(Coroutine routine, std::string name = {});
    /// Stops every sequence of this component started under `name` (one that is running stops at its
    /// next wait).
    void StopCoroutine(const std::string& name);
    /// Stops every sequence of this component.
    void StopAllCoroutines();

  protected:
    Component() = default;
    Component(const Component& o) : receivesUpdates_(o.receivesUpdates_), enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    /// Engine components that need no Update/LateUpdate/FixedUpdate call clear this in their
    /// constructor to keep the per-frame cost down.
    bool receivesUpdates_ = true;

  private:
    // Engine bookkeeping, reached by the engine through EngineAccess (engine/core/EngineAccess.h).
    friend class EngineAccess;
    template <class T>
    friend class Ref;
    Engine* engine_ = nullptr;
    SceneObject object_;
    uint32_t index_ = 0, generation_ = 0;
    bool enabled_ = true;
    bool startCalled_ = false;
    bool awakeCalled_ = false;
    bool enableCalled_ = false;
};

/// CRTP helper that implements CloneComponent through the copy constructor.
namespace detail {
/// kContactCallbacks / kTriggerCallbacks for each family of handlers that S (or a base below Component)
/// overrides. An override S keeps private cannot be named here, so it counts as one.
template <class S>
constexpr unsigned PhysicsCallbacksOf() {
    using OnContact = void (Component::*)(const Collision&);
    using OnTrigger = void (Component::*)(Collider&);
    unsigned mask = 0;
    if constexpr (requires {
                      &S::OnCollisionEnter;
                      &S::OnCollisionStay;
                      &S::OnCollisionExit;
                  }) {
        if (!std::is_same_v<decltype(&S::OnCollisionEnter), OnContact> ||
            !std::is_same_v<decltype(&S::OnCollisionStay), OnContact> ||
            !std::is_same_v<decltype(&S::OnCollisionExit), OnContact>)
            mask |= Component::kContactCallbacks;
    } else {
        mask |= Component::kContactCallbacks;
    }
    if constexpr (requires {
                      &S::OnTriggerEnter;
                      &S::OnTriggerStay;
                      &S::OnTriggerExit;
                  }) {
        if (!std::is_same_v<decltype(&S::OnTriggerEnter), OnTrigger> ||
            !std::is_same_v<decltype(&S::OnTriggerStay), OnTrigger> ||
            !std::is_same_v<decltype(&S::OnTriggerExit), OnTrigger>)
            mask |= Component::kTriggerCallbacks;
    } else {
        mask |= Component::kTriggerCallbacks;
    }
    return mask;
}
}  // namespace detail

template <class Self, class Base = Component>
class ComponentT : public Base {
  public:
    /// A copy of this component as its own type, made by Self's copy constructor.
    std::unique_ptr<Component> CloneComponent() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
    unsigned physicsCallbacks() const override { return detail::PhysicsCallbacksOf<Self>(); }
};

namespace detail {
/// Looks up a live component; nullptr when the index and generation no longer name one.
Component* ResolveComponent(Engine* e, uint32_t index, uint32_t generation);
/// Attaches `c` to `obj` (Awake and OnEnable run inside); the component, valid until the end of this call.
Component* AddComponentRaw(SceneObject obj, std::unique_ptr<Component> c);
/// Appends `obj` and its descendants, depth first (inactive ones only when asked).
void CollectChildren(SceneObject obj, bool includeInactive, std::vector<SceneObject>& out);
}  // namespace detail

/// A checked handle to a component of type T (or to an interface T the component implements).
/// A destroyed component reads as none; operator-> asserts that it is still valid.
template <class T>
class Ref {
  public:
    /// None.
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// Makes a handle to `c`; none when `c` is nullptr.
    explicit Ref(T* c) {
        if (!c) return;
        Component* base = AsComponent(c);
        engine_ = base->engine_;
        index_ = base->index_;
        generation_ = base->generation_;
    }
    /// Conversion between related component types (e.g. a derived class to its base).
    template <class U, class = std::enable_if_t<!std::is_same_v<U, T>>>
    Ref(const Ref<U>& o) : Ref(o.get() ? dynamic_cast<T*>(o.get()) : nullptr) {}

    /// The component, or nullptr when it no longer exists. Valid until the end of this call.
    T* get() const {
        if (!engine_) return nullptr;
        Component* c = detail::ResolveComponent(engine_, index_, generation_);
        if (!c) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(c);
        else
            return dynamic_cast<T*>(c);
    }
    /// The component; a use on a destroyed one is a programmer's mistake, checked (aborts in a debug
    /// build, logs and yields nullptr in a release build): test the handle first where it may be gone.
    T* operator->() const {
        T* p = get();
        ENG_CHECK(p, nullptr);  // use of a destroyed component
        return p;
    }
    /// As operator->.
    T& operator*() const { return *operator->(); }
    /// True while the component exists.
    explicit operator bool() const { return get() != nullptr; }
    /// True when none.
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    /// Same live component, or both none.
    template <class U>
    bool operator==(const Ref<U>& o) const {
        bool a = get() != nullptr, b = o.get() != nullptr;
        if (!a || !b) return a == b;
        return AsComponent(get()) == AsComponent(o.get());
    }
    /// The object the component is attached to, or none.
    SceneObject gameObject() const {
        T* p = get();
        return p ? AsComponent(p)->gameObject() : SceneObject{};
    }

  private:
    static Component* AsComponent(T* c) {
        if constexpr (std::is_base_of_v<Component, T>)
            return c;
        else
            return dynamic_cast<Component*>(c);
    }
    Engine* engine_ = nullptr;
    uint32_t index_ = 0, generation_ = 0;
};

// ---- SceneObject component templates ----

template <class T>
Ref<T> SceneObject::AddComponent() const {
    static_assert(std::is_base_of_v<Component, T>, "components derive from eng::Component");
    if (!IsValid()) return {};
    Component* c = detail::AddComponentRaw(*this, std::make_unique<T>());
    return Ref<T>(static_cast<T*>(c));
}

template <class T>
Ref<T> SceneObject::GetComponent() const {
    for (Component* c : RawComponents())
        if (auto* t = dynamic_cast<T*>(c)) return Ref<T>(t);
    return {};
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
    std::vector<Ref<T>> out;
    for (Component* c : RawComponents())
        if (auto* t = dynamic_cast<T*>(c)) out.emplace_back(t);
    return out;
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<SceneObject> all;
    detail::CollectChildren(*this, includeInactive, all);
    for (SceneObject o : all)
        if (auto r = o.GetComponent<T>()) return r;
    return {};
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<SceneObject> all;
    detail::CollectChildren(*this, includeInactive, all);
    std::vector<Ref<T>> out;
    for (SceneObject o : all)
        for (auto& r : o.GetComponents<T>()) out.push_back(r);
    return out;
}

template <class T>
Ref<T> SceneObject::GetComponentInParent() const {
    for (SceneObject o = *this; o; o = o.parent())
        if (auto r = o.GetComponent<T>()) return r;
    return {};
}

}  // namespace eng
