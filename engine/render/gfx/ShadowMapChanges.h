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

/// A caster that has not moved for this many frames counts as resting: it goes into the map of
/// resting casters, which frames with moving casters start from.
constexpr uint16_t kShadowRestFrames = 20;

/// One caster as drawn into the map: its transform, the texels its bounding sphere covers and
/// how many frames in a row it has not moved (0 for one that moved or is new).
struct ShadowCaster {
    Matrix4x4 model;
    TexelRect rect;
    uint16_t still = 0;
    bool Resting() const { return still >= kShadowRestFrames; }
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

/// What a frame redraws of the two shadow maps: the map of resting casters and the map looked up,
/// which is the resting one with the moving casters drawn over it. Each is kept, redrawn in a
/// region or redrawn whole.
struct ShadowPlan {
    bool wholeResting = false, wholeMap = false;
    TexelRect resting, map;
    bool RedrawsResting() const { return wholeResting || !resting.Empty(); }
    bool RedrawsMap() const { return wholeMap || !map.Empty(); }
    /// A resting caster is drawn into the resting map where that is redrawn.
    bool DrawsResting(const ShadowCaster& c) const {
        return c.Resting() && (wholeResting || c.rect.Overlaps(resting));
    }
    /// A moving one is drawn into the looked-up map, over the resting map's copy, where that is.
    bool DrawsMoving(const ShadowCaster& c) const {
        return !c.Resting() && (wholeMap || c.rect.Overlaps(map));
    }
};

/// Plans each frame's shadow passes: a cube falling among a thousand resting ones costs a copy of
/// the texels it touches and one cube drawn; a resting caster that starts to move leaves the
/// resting map (redrawn where it was), one that rests again for kShadowRestFrames goes back in.
class ShadowPlanner {
  public:
    /// Forgets both maps' contents: the next plan redraws them whole.
    void Reset() {
        all_.Reset();
        resting_.Reset();
    }
    /// Plans the frame for `sets` under `key` (see ShadowMapChanges::Compare); `sets` then holds
    /// the previous frame's storage and Held() this frame's casters with their rest counts.
    ShadowPlan Plan(std::vector<ShadowCasterSet>& sets, const float* key, float stillWithin);
    const std::vector<ShadowCasterSet>& Held() const { return all_.Held(); }

  private:
    ShadowMapChanges all_, resting_;
    std::vector<ShadowCasterSet> restingSets_;
};

}  // namespace eng::gfx
