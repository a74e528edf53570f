#pragma once
// Stable ids for the scene's content: active root objects with a collider somewhere in their
// hierarchy (what the player places, throws and blows up; not the interface, the camera or the
// managers). An id outlives its object, so a copy made again in its place takes over its id.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine_api/SceneObject.h"
#include "game/timecontrol/ObjectState.h"

namespace eng {
class Engine;
}

namespace game {

class SceneTracker {
  public:
    /// One content root at one moment.
    struct Entry {
        uint32_t id = 0;
        ObjectState state;
    };

    /// True when `root` is a root object with a collider on it or below it.
    static bool IsContent(eng::SceneObject root);
    /// The id of `obj`, giving it a new one when it has none; 0 for none.
    uint32_t IdOf(eng::SceneObject obj);
    /// The id of `obj`, or 0 when it has none.
    uint32_t FindId(eng::SceneObject obj) const;
    /// The live object that holds `id` now, or none.
    eng::SceneObject ObjectOf(uint32_t id) const;
    /// Makes `obj` the holder of `id` (a copy made again in place of the object that had it).
    void Rebind(uint32_t id, eng::SceneObject obj);
    /// Every content root of the scene now with its id and state, in ascending id order.
    std::vector<Entry> CaptureAll(eng::Engine& engine);
    /// Forgets the ids whose objects are gone and which `keep` does not name (keep(id) is false).
    template <class Keep>
    void Prune(Keep keep) {
        for (auto it = byId_.begin(); it != byId_.end();) {
            if (!it->second && !keep(it->first)) {
                it = byId_.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = byHandle_.begin(); it != byHandle_.end();) {
            auto holder = byId_.find(it->second);
            if (holder == byId_.end() || Key(holder->second) != it->first)
                it = byHandle_.erase(it);
            else
                ++it;
        }
    }
    /// Number of ids known.
    size_t size() const { return byId_.size(); }
    /// Bytes the id tables take (estimated).
    size_t bytes() const { return (byId_.size() + byHandle_.size()) * 48; }

  private:
    static uint64_t Key(eng::SceneObject o) {
        return (static_cast<uint64_t>(o.index()) << 32) | o.generation();
    }
    std::unordered_map<uint64_t, uint32_t> byHandle_;
    std::unordered_map<uint32_t, eng::SceneObject> byId_;
    uint32_t nextId_ = 1;
};

}  // namespace game
