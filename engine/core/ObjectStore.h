#pragma once
// Storage of scene objects and components in slot tables with generations, so that handles are
// checked: a freed slot bumps its generation and old handles stop resolving.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/CoroutineScheduler.h"
#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace eng {

inline constexpr uint32_t kNoIndex = 0xffffffffu;

struct ObjectRecord {
    uint32_t generation = 1;
    bool alive = false;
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
    uint32_t generation = 1;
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
    std::vector<ObjectRecord> objects;
    std::vector<uint32_t> freeObjects;
    std::vector<ComponentRecord> components;
    std::vector<uint32_t> freeComponents;
    std::unordered_map<std::string, uint32_t> templates;
    std::vector<std::pair<uint32_t, uint32_t>> startQueue;
    std::vector<PendingDestroy> pendingDestroy;
    CoroutineScheduler coroutines;
    size_t liveSceneObjects = 0;

    ObjectRecord* Get(uint32_t index, uint32_t generation) {
        if (index >= objects.size()) return nullptr;
        ObjectRecord& r = objects[index];
        return r.alive && r.generation == generation ? &r : nullptr;
    }
    const ObjectRecord* Get(uint32_t index, uint32_t generation) const {
        return const_cast<ObjectStore*>(this)->Get(index, generation);
    }
    Component* GetComponent(uint32_t index, uint32_t generation) const {
        if (index >= components.size()) return nullptr;
        const ComponentRecord& r = components[index];
        return r.ptr && r.generation == generation ? r.ptr.get() : nullptr;
    }
    uint32_t AllocObject();
    void FreeObject(uint32_t index);
    uint32_t AllocComponent();
    void FreeComponent(uint32_t index);
};

}  // namespace eng
