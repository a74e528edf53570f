#pragma once
// Whole copies of scene objects kept out of the scene (hierarchy, components and their field values),
// so that an object destroyed or rebuilt since can be made again as it was. The copies are the
// engine's stash copies: never simulated, drawn or found.

#include <cstddef>
#include <string>
#include <unordered_map>

#include "engine_api/SceneObject.h"
#include "game/timecontrol/ObjectState.h"

namespace game {

/// Owns its copies: they are freed by Release, Clear and the destructor. Move-only.
class ObjectStash {
  public:
    ObjectStash() = default;
    ObjectStash(const ObjectStash&) = delete;
    ObjectStash& operator=(const ObjectStash&) = delete;
    ObjectStash(ObjectStash&& o) noexcept;
    ObjectStash& operator=(ObjectStash&& o) noexcept;
    ~ObjectStash() { Clear(); }

    /// Keeps a whole copy of `obj` as it is now; returns its key (above 0), or 0 for none.
    int Keep(eng::SceneObject obj);
    /// A live object made from the copy under `key`, named as the original was and put into `state`;
    /// none for an unknown key. The copy stays kept (it can be brought back again).
    eng::SceneObject Bring(int key, const ObjectState& state) const;
    /// Frees the copy under `key`; unknown keys (and 0) are ignored.
    void Release(int key);
    /// Frees every copy.
    void Clear();
    /// Estimated bytes of the copy under `key` (0 for an unknown key).
    size_t bytesOf(int key) const {
        auto it = kept_.find(key);
        return it == kept_.end() ? 0 : it->second.bytes;
    }
    /// Number of copies kept.
    size_t size() const { return kept_.size(); }
    /// Estimated bytes the copies take (object records and components; shared meshes not counted).
    size_t bytes() const { return bytes_; }

  private:
    struct Kept {
        eng::SceneObject copy;
        std::string name;
        size_t bytes = 0;
    };
    std::unordered_map<int, Kept> kept_;
    int nextKey_ = 1;
    size_t bytes_ = 0;
};

}  // namespace game
