#pragma once
// Internal: what the shadow map holds, caster by caster, so that a frame in which a few casters
// moved redraws only the part of the map they touch instead of every caster.

#include <cstdint>
#include <vector>

#include "engine_api/Math.h"

namespace eng::gfx {

/// A rectangle of map texels, [x0, x1) x [y0, y1).
struct TexelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    long long Area() const { return Empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    bool Overlaps(const TexelRect& o) const {
        return !Empty() && !o.Empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    void Add(const TexelRect& o);
};

/// One caster as drawn into the map: its transform and the texels its bounding sphere covers.
struct ShadowCaster {
    Matrix4x4 model;
    TexelRect rect;
};

/// The casters of one mesh and material pair, in render-list order.
struct ShadowCasterSet {
    uint64_t batch = 0;  ///< names the mesh and material pair
    uint64_t mesh = 0;   ///< the mesh's id, generation included
    bool doubleSided = false;
    float reach = 0;  ///< the farthest a vertex lies from the mesh's origin, in mesh units
    std::vector<ShadowCaster> casters;
};

/// Compares a frame's casters with those the map was last drawn with.
class ShadowMapChanges {
  public:
    /// Forgets the map's contents: the next comparison asks for the whole map.
    void Reset() { valid_ = false; }

    /// Returns the texels to redraw for `sets` seen through the light matrix and map size in `key`
    /// (17 floats): empty when nothing changed, the union of the old and new rectangles of every
    /// caster that moved, appeared or went, and `whole` set when the key differs or nothing is
    /// known (the rectangle is then meaningless). A caster none of whose points moved by more
    /// than `stillWithin` (world units) since it was drawn counts as unmoved and keeps its drawn
    /// transform, so that the creep of bodies settling into rest does not redraw them every
    /// frame. `sets` then becomes the map's contents (its storage is swapped with the previous
    /// frame's, for reuse).
    TexelRect Compare(std::vector<ShadowCasterSet>& sets, const float* key, float stillWithin, bool& whole);

    /// The casters the map holds: the last compared sets.
    const std::vector<ShadowCasterSet>& Held() const { return held_; }

  private:
    bool valid_ = false;
    float key_[17] = {};
    std::vector<ShadowCasterSet> held_;
    std::vector<char> matched_;  // per held set, during a comparison
};

}  // namespace eng::gfx
