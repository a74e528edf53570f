/*
 * Gives content roots lasting numbers and takes snapshots of them. Two maps are kept in step:
 * byHandle_ leads from an object's index and generation to its id, byId_ from the id to its
 * present holder. CaptureAll hands out ids as it meets new roots, and Rebind moves an id to
 * another object.
 */
#include "game/timecontrol/SceneTracker.h"

#include <algorithm>

#include "engine_api/Engine.h"
#include "engine_api/Physics.h"

namespace game {

bool SceneTracker::IsContent(eng::SceneObject root) {
    if (!root || root.parent()) return false;
    std::vector<eng::SceneObject> stack{root};
    while (!stack.empty()) {
        eng::SceneObject o = stack.back();
        stack.pop_back();
        for (eng::Component* c : o.RawComponents())
            if (dynamic_cast<eng::Collider*>(c)) return true;
        for (int i = 0; i < o.childCount(); ++i) stack.push_back(o.GetChild(i));
    }
    return false;
}

uint32_t SceneTracker::IdOf(eng::SceneObject obj) {
    if (!obj) return 0;
    if (uint32_t id = FindId(obj)) return id;
    uint32_t id = nextId_++;
    byHandle_[Key(obj)] = id;
    byId_[id] = obj;
    return id;
}

uint32_t SceneTracker::FindId(eng::SceneObject obj) const {
    if (!obj) return 0;
    auto it = byHandle_.find(Key(obj));
    return it == byHandle_.end() ? 0 : it->second;
}

eng::SceneObject SceneTracker::ObjectOf(uint32_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? eng::SceneObject{} : it->second;
}

void SceneTracker::Rebind(uint32_t id, eng::SceneObject obj) {
    if (!obj || id == 0) return;
    auto old = byId_.find(id);
    // Without this the former object's handle would still lead to the id that `obj` now holds.
    if (old != byId_.end()) byHandle_.erase(Key(old->second));
    byId_[id] = obj;
    byHandle_[Key(obj)] = id;
}

std::vector<SceneTracker::Entry> SceneTracker::CaptureAll(eng::Engine& engine) {
    std::vector<Entry> out;
    for (eng::SceneObject root : engine.RootObjects()) {
        if (!IsContent(root)) continue;
        out.push_back({IdOf(root), ObjectState::Capture(root)});
    }
    // UndoHistory binary-searches the opening list and walks two such lists side by side, which
    // needs this order.
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.id < b.id; });
    return out;
}

}  // namespace game
