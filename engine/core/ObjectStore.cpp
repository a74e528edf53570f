#include "engine/core/ObjectStore.h"

namespace eng {

uint32_t ObjectStore::AllocObject() {
    uint32_t i;
    if (!freeObjects.empty()) {
        i = freeObjects.back();
        freeObjects.pop_back();
    } else {
        i = static_cast<uint32_t>(objects.size());
        objects.emplace_back();
    }
    uint32_t gen = objects[i].generation;
    objects[i] = ObjectRecord{};
    objects[i].generation = gen;
    objects[i].alive = true;
    return i;
}

void ObjectStore::FreeObject(uint32_t i) {
    ObjectRecord& r = objects[i];
    uint32_t gen = r.generation + 1;
    r = ObjectRecord{};
    r.generation = gen;
    r.alive = false;
    freeObjects.push_back(i);
}

uint32_t ObjectStore::AllocComponent() {
    uint32_t i;
    if (!freeComponents.empty()) {
        i = freeComponents.back();
        freeComponents.pop_back();
    } else {
        i = static_cast<uint32_t>(components.size());
        components.emplace_back();
    }
    components[i].destroying = false;
    return i;
}

void ObjectStore::FreeComponent(uint32_t i) {
    ComponentRecord& r = components[i];
    r.ptr.reset();
    r.generation++;
    r.object = kNoIndex;
    r.destroying = false;
    freeComponents.push_back(i);
}

}  // namespace eng
