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
    /// Built by a scene load still in progress: its components are awake but not enabled (no start,
    /// steps, physics, drawing or interface) and the running scene's queries do not see it, until the
    /// load wakes the new scene.
    bool staged = false;
    uint32_t parent = kNoIndex;
    std::vector<uint32_t> children;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1, 1, 1};
    std::vector<uint32_t> components;
    // The physics system reads the pose or layer of this object or of one below it (a body's owner or
    // a collider's object): writes to it must reach the physics world before the next query.
    bool physicsBelow = false;
    // A collider's object under a rigid body's owner, or an object between the two: moving it moves the
    // collider within its body, whose shape must follow.
    bool physicsChild = false;
    /// Creation order: larger for every object made later (SceneObject::creationSerial).
    uint64_t serial = 0;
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
    // Bumped by every pose, parent or layer write to an object marked physicsBelow, so that physics
    // queries can skip pushing poses when nothing they read has moved since the last push.
    uint64_t physicsPoseWrites = 0;
    // Bumped by every scale write to an object marked physicsBelow and every pose write to one marked
    // physicsChild: the colliders physics built from the old scale or place within their body must
    // follow.
    uint64_t physicsShapeWrites = 0;
    /// True while a scene's build steps run: new objects are staged, and queries see the staged
    /// scene (and the objects kept across loads) instead of the running one.
    bool staging = false;
    /// Components of staged objects whose enabling waits for the wake, in the order they asked.
    std::vector<std::pair<uint32_t, uint32_t>> stagedComponents;

    /// Whether scene queries made now see object `r`.
    bool VisibleNow(const ObjectRecord& r) const { return staging ? r.staged || r.keepOnLoad : !r.staged; }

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
    uint32_t AllocObject() {
        uint32_t i = objects.Insert({}).index;
        objects[i].serial = ++lastSerial;
        return i;
    }
    /// Serial of the newest object made.
    uint64_t lastSerial = 0;
    void FreeObject(uint32_t index) { objects.Erase(objects.IdAt(index)); }
    /// A fresh component record (ptr still null); returns its slot index.
    uint32_t AllocComponent() {
        ++componentChanges;
        return components.Insert({}).index;
    }
    /// Destroys the component (its record still in place while its destructor runs), then frees the slot.
    void FreeComponent(uint32_t index);
    /// Counts a pose, parent or layer write to object `index` when physics reads it.
    void NotePoseWrite(uint32_t index) {
        if (objects[index].physicsBelow) ++physicsPoseWrites;
        if (objects[index].physicsChild) ++physicsShapeWrites;
    }
    /// Marks object `index` and its ancestors as read by physics (the mark stays for the record's life).
    void MarkPhysicsRead(uint32_t index) {
        for (uint32_t i = index; i != kNoIndex; i = objects[i].parent) objects[i].physicsBelow = true;
    }
    /// Marks object `index` (a collider's object) and its ancestors below `owner` (its body's owner) as
    /// placing a collider within its body.
    void MarkPhysicsChild(uint32_t index, uint32_t owner) {
        for (uint32_t i = index; i != kNoIndex && i != owner; i = objects[i].parent)
            objects[i].physicsChild = true;
    }
};

}  // namespace eng
