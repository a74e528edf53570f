#include "engine/render/gfx/ShadowMapChanges.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng::gfx {

void TexelRect::Add(const TexelRect& o) {
    if (o.Empty()) return;
    if (Empty()) {
        *this = o;
        return;
    }
    x0 = std::min(x0, o.x0), y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1), y1 = std::max(y1, o.y1);
}

namespace {

void AddAll(TexelRect& dirty, const ShadowCasterSet& set) {
    for (const ShadowCaster& c : set.casters) dirty.Add(c.rect);
}

// True when no point within `reach` of the mesh origin moves by more than `within` from one
// transform to the other: the translation's change plus the linear part's (Frobenius norm, which
// bounds its change on any vector) times the reach.
bool Near(const Matrix4x4& a, const Matrix4x4& b, float reach, float within) {
    if (std::memcmp(&a, &b, sizeof(Matrix4x4)) == 0) return true;
    float linear = 0, move = 0;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) linear += (a.m[c][r] - b.m[c][r]) * (a.m[c][r] - b.m[c][r]);
    for (int r = 0; r < 3; ++r) move += (a.m[3][r] - b.m[3][r]) * (a.m[3][r] - b.m[3][r]);
    return std::sqrt(move) + std::sqrt(linear) * reach <= within;
}

}  // namespace

TexelRect ShadowMapChanges::Compare(std::vector<ShadowCasterSet>& sets, const float* key, float stillWithin,
                                    bool& whole) {
    whole = !valid_ || std::memcmp(key, key_, sizeof(key_)) != 0;
    TexelRect dirty;
    // Sets keep their order from frame to frame unless a mesh and material pair appears or goes,
    // so the held set for a new one is usually at the same index. Casters are matched even when
    // the map is redrawn whole, so that they keep count of the frames they rested.
    std::vector<char>& matched = matched_;
    matched.assign(held_.size(), 0);
    for (size_t i = 0; i < sets.size(); ++i) {
        ShadowCasterSet& now = sets[i];
        size_t j = i < held_.size() && held_[i].batch == now.batch ? i : held_.size();
        for (size_t k = 0; j == held_.size() && k < held_.size(); ++k)
            if (held_[k].batch == now.batch && !matched[k]) j = k;
        if (j == held_.size() || matched[j] || held_[j].mesh != now.mesh ||
            held_[j].doubleSided != now.doubleSided) {
            AddAll(dirty, now);
            continue;
        }
        matched[j] = 1;
        const std::vector<ShadowCaster>& was = held_[j].casters;
        std::vector<ShadowCaster>& is = now.casters;
        // A caster that (nearly) stayed counts one more frame at rest and, unless the map is
        // redrawn whole, keeps the transform and texels it was drawn with.
        auto same = [&](const ShadowCaster& a, ShadowCaster& b) {
            if (!Near(a.model, b.model, now.reach, stillWithin)) return false;
            uint16_t still = static_cast<uint16_t>(a.still < 0xffff ? a.still + 1 : a.still);
            if (!whole) b = a;
            b.still = still;
            return true;
        };
        if (was.size() == is.size()) {
            // Compared by position: one that moved dirties where it was and where it is.
            for (size_t k = 0; k < is.size(); ++k) {
                if (same(was[k], is[k])) continue;
                dirty.Add(was[k].rect);
                dirty.Add(is[k].rect);
            }
            continue;
        }
        // Some were added or removed: what lies between the common start and the common end of
        // the two lists changed (for one added or removed caster, just that one).
        size_t head = 0, tail = 0, shorter = std::min(was.size(), is.size());
        while (head < shorter && same(was[head], is[head])) ++head;
        while (tail < shorter - head && same(was[was.size() - 1 - tail], is[is.size() - 1 - tail])) ++tail;
        for (size_t k = head; k < was.size() - tail; ++k) dirty.Add(was[k].rect);
        for (size_t k = head; k < is.size() - tail; ++k) dirty.Add(is[k].rect);
    }
    for (size_t j = 0; j < held_.size(); ++j)
        if (!matched[j]) AddAll(dirty, held_[j]);
    std::memcpy(key_, key, sizeof(key_));
    valid_ = true;
    std::swap(held_, sets);
    return whole ? TexelRect{} : dirty;
}

ShadowPlan ShadowPlanner::Plan(std::vector<ShadowCasterSet>& sets, const float* key, float stillWithin) {
    ShadowPlan plan;
    plan.map = all_.Compare(sets, key, stillWithin, plan.wholeMap);
    const std::vector<ShadowCasterSet>& held = all_.Held();
    restingSets_.resize(held.size());
    for (size_t i = 0; i < held.size(); ++i) {
        ShadowCasterSet& r = restingSets_[i];
        r.batch = held[i].batch, r.mesh = held[i].mesh, r.doubleSided = held[i].doubleSided;
        r.reach = held[i].reach;
        r.casters.clear();
        for (const ShadowCaster& c : held[i].casters)
            if (c.Resting()) r.casters.push_back(c);
    }
    // Resting casters keep the transforms they were drawn with above, so they compare exactly.
    plan.resting = resting_.Compare(restingSets_, key, 0.0f, plan.wholeResting);
    if (plan.wholeResting) plan.wholeMap = true;  // the looked-up map starts from a new resting one
    if (plan.wholeMap) plan.map = {};
    return plan;
}

}  // namespace eng::gfx
