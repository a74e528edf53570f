#pragma once
// Storage of scene objects and components in slot maps (engine/core/SlotMap.h), so that handles are
// checked: a freed slot bumps its generation and old handles stop resolving.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/CoroutineScheduler.h"
#include "engine/core/SlotMap.h"
#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace eng {

inline constexpr uint32_t kNoIndex = 0xffffffffu;

struct ObjectRecord {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool isTemplate = false;
    bool destroying = false;
    bool keepOnLoad = false;
    uint32_t parent = kNoIndex;
    std::vector<uint32_t> children;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1, 1, 1};
    std::vector<uint32_t> components;
};

struct ComponentRecord {
    std::unique_ptr<Component> ptr;
    uint32_t object = kNoIndex;
    bool destroying = false;
};

struct PendingDestroy {
    uint32_t index, generation;
    bool isComponent;
    double due;
};

class ObjectStore {
  public:
    /// Scene objects and templates; records refer to each other by slot index.
    SlotMap<ObjectRecord> objects;
    /// Components; a record's ptr is null only while the slot is being filled or freed.
    SlotMap<ComponentRecord> components;
    std::unordered_map<std::string, uint32_t> templates;
    std::vector<std::pair<uint32_t, uint32_t>> startQueue;
    std::vector<PendingDestroy> pendingDestroy;
    CoroutineScheduler coroutines;
    size_t liveSceneObjects = 0;
    uint64_t componentChanges = 0;  // bumped whenever a component slot is taken or freed

    ObjectRecord* Get(uint32_t index, uint32_t generation) { return objects.Get({index, generation}); }
    const ObjectRecord* Get(uint32_t index, uint32_t generation) const {
        return objects.Get({index, generation});
    }
    Component* GetComponent(uint32_t index, uint32_t generation) const {
        const ComponentRecord* r = components.Get({index, generation});
        return r ? r->ptr.get() : nullptr;
    }
    /// The current generation of object slot `index` (the one a handle to it carries).
    uint32_t ObjectGeneration(uint32_t index) const { return objects.IdAt(index).generation; }
    uint32_t ComponentGeneration(uint32_t index) const { return components.IdAt(index).generation; }
    /// A fresh object record; returns its slot index.
    uint32_t AllocObject() { return objects.Insert({}).index; }
    void FreeObject(uint32_t index) { objects.Erase(objects.IdAt(index)); }
    /// A fresh component record (ptr still null); returns its slot index.
    uint32_t AllocComponent() {
        ++componentChanges;
        return components.Insert({}).index;
    }
    /// Destroys the component (its record still in place while its destructor runs), then frees the slot.
    void FreeComponent(uint32_t index);
};

}  // namespace eng
