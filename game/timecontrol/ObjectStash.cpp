/*
 * Keeps engine-made copies of objects under integer keys and makes live objects from them on
 * demand. Keep creates a copy and adds its estimated size to a running total; Bring instantiates
 * from it without using it up; Release and Clear destroy copies and take their bytes off again.
 */
#include "game/timecontrol/ObjectStash.h"

#include <utility>
#include <vector>

#include "engine_api/Engine.h"

namespace game {

namespace {

// Rough sizes of an object record (name, tag, links, pose) and of an average component with its slot.
constexpr size_t kObjectBytes = 256;
constexpr size_t kComponentBytes = 192;

// Walks the whole hierarchy with an explicit stack. A single object named "Crate" with 3
// components counts 256 + 5 + 576 = 837 bytes.
size_t EstimateBytes(eng::SceneObject copy) {
    size_t bytes = 0;
    std::vector<eng::SceneObject> stack{copy};
    while (!stack.empty()) {
        eng::SceneObject o = stack.back();
        stack.pop_back();
        bytes += kObjectBytes + o.name().size() + o.RawComponents().size() * kComponentBytes;
        for (int i = 0; i < o.childCount(); ++i) stack.push_back(o.GetChild(i));
    }
    return bytes;
}

}  // namespace

ObjectStash::ObjectStash(ObjectStash&& o) noexcept
    : kept_(std::move(o.kept_)), nextKey_(o.nextKey_), bytes_(o.bytes_) {
    o.kept_.clear();
    o.bytes_ = 0;
}

ObjectStash& ObjectStash::operator=(ObjectStash&& o) noexcept {
    if (this != &o) {
        // The copies held so far must be destroyed before the map is overwritten, as dropping
        // their handles would not free them in the engine.
        Clear();
        kept_ = std::move(o.kept_);
        nextKey_ = o.nextKey_;
        bytes_ = o.bytes_;
        o.kept_.clear();
        o.bytes_ = 0;
    }
    return *this;
}

int ObjectStash::Keep(eng::SceneObject obj) {
    if (!obj || !obj.engine()) return 0;
    eng::SceneObject copy = obj.engine()->CreateStashCopy(obj);
    if (!copy) return 0;
    // Counting starts at 1 and failed calls return earlier, so 0 can mean that nothing was kept.
    int key = nextKey_++;
    Kept k{copy, obj.name(), EstimateBytes(copy)};
    bytes_ += k.bytes;
    kept_.emplace(key, std::move(k));
    return key;
}

eng::SceneObject ObjectStash::Bring(int key, const ObjectState& state) const {
    auto it = kept_.find(key);
    if (it == kept_.end() || !it->second.copy) return {};
    eng::Engine* e = it->second.copy.engine();
    eng::SceneObject live = e->Instantiate(it->second.copy, state.position, state.rotation);
    if (!live) return {};
    live.SetName(it->second.name);
    // Instantiate places only the root; this also restores scale, active flag and the bodies.
    state.ApplyTo(live);
    return live;
}

void ObjectStash::Release(int key) {
    auto it = kept_.find(key);
    if (it == kept_.end()) return;
    // The engine may have freed the copy already (its own teardown).
    if (it->second.copy) it->second.copy.engine()->DestroyImmediate(it->second.copy);
    bytes_ -= it->second.bytes;
    kept_.erase(it);
}

void ObjectStash::Clear() {
    for (auto& [key, k] : kept_)
        if (k.copy) k.copy.engine()->DestroyImmediate(k.copy);
    kept_.clear();
    bytes_ = 0;
}

}  // namespace game
