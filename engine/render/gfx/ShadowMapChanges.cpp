#include "engine/render/gfx/ShadowMapChanges.h"

#include <algorithm>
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

}  // namespace

TexelRect ShadowMapChanges::Compare(std::vector<ShadowCasterSet>& sets, const float* key, bool& whole) {
    whole = !valid_ || std::memcmp(key, key_, sizeof(key_)) != 0;
    TexelRect dirty;
    if (!whole) {
        // Sets keep their order from frame to frame unless a mesh and material pair appears or goes,
        // so the held set for a new one is usually at the same index.
        std::vector<char>& matched = matched_;
        matched.assign(held_.size(), 0);
        for (size_t i = 0; i < sets.size(); ++i) {
            const ShadowCasterSet& now = sets[i];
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
            const std::vector<ShadowCaster>& is = now.casters;
            auto same = [](const ShadowCaster& a, const ShadowCaster& b) {
                return std::memcmp(&a.model, &b.model, sizeof(Matrix4x4)) == 0;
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
            while (tail < shorter - head && same(was[was.size() - 1 - tail], is[is.size() - 1 - tail]))
                ++tail;
            for (size_t k = head; k < was.size() - tail; ++k) dirty.Add(was[k].rect);
            for (size_t k = head; k < is.size() - tail; ++k) dirty.Add(is[k].rect);
        }
        for (size_t j = 0; j < held_.size(); ++j)
            if (!matched[j]) AddAll(dirty, held_[j]);
    }
    std::memcpy(key_, key, sizeof(key_));
    valid_ = true;
    std::swap(held_, sets);
    return dirty;
}

}  // namespace eng::gfx
