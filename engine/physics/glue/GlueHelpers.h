#pragma once
// Helpers shared by the physics glue: component handles packed into world user values, and the
// hierarchy rules that decide which body a collider belongs to.

#include <cstdint>

#include "engine/core/EngineAccess.h"
#include "engine/core/SlotMap.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine_api/Component.h"
#include "engine_api/Physics.h"

namespace eng::glue {

/// Packs a component handle into a world user value (SlotId::Packed); 0 never names one.
inline uint64_t Encode(const Component& c) {
    return SlotId{EngineAccess::Index(c), EngineAccess::Generation(c)}.Packed();
}
/// Packs an index and generation.
inline uint64_t Encode(uint32_t index, uint32_t generation) {
    return SlotId{index, generation}.Packed();
}
/// The live component of type T behind a packed handle; nullptr when gone or of another type.
template <class T>
T* Resolve(Engine& e, uint64_t packed) {
    if (packed == 0) return nullptr;
    SlotId id = SlotId::Unpack(packed);
    return dynamic_cast<T*>(detail::ResolveComponent(&e, id.index, id.generation));
}
/// The live component behind a packed handle that is known to name a T (it was packed from one): the
/// generation check alone tells whether it is still there, so no type check is paid. nullptr when gone.
template <class T>
T* ResolveKnown(Engine& e, uint64_t packed) {
    if (packed == 0) return nullptr;
    SlotId id = SlotId::Unpack(packed);
    return static_cast<T*>(detail::ResolveComponent(&e, id.index, id.generation));
}
/// Packs a world body id (0 for none).
inline uint64_t EncodeBody(phys::BodyId id) {
    return id.IsNone() ? 0 : Encode(id.index, id.generation);
}
/// Unpacks a world body id.
inline phys::BodyId DecodeBody(uint64_t v) {
    if (v == 0) return {};
    SlotId id = SlotId::Unpack(v);
    return {id.index, id.generation};
}
/// The rigid body on `o` that is enabled and active (has had OnEnable), or nullptr.
inline Rigidbody* EnabledRigidbodyOn(SceneObject o) {
    for (Component* c : o.RawComponents())
        if (auto* rb = dynamic_cast<Rigidbody*>(c); rb && EngineAccess::EnableCalled(*rb)) return rb;
    return nullptr;
}
/// The nearest enabled rigid body on `o` or its ancestors, or nullptr.
inline Rigidbody* NearestRigidbody(SceneObject o) {
    for (; o; o = o.parent())
        if (Rigidbody* rb = EnabledRigidbodyOn(o)) return rb;
    return nullptr;
}
/// The object whose body holds collider `c`: the nearest rigid body's object, else c's own object.
inline SceneObject OwnerOf(const Collider& c) {
    Rigidbody* rb = NearestRigidbody(c.gameObject());
    return rb ? rb->gameObject() : c.gameObject();
}

}  // namespace eng::glue
