/*
 * Keeps projected marks up to date and hands their triangles to the renderer. PostLateUpdate ages
 * the projectors, removes expired and surplus ones, and rebuilds a limited number of stale entries
 * per frame. Rebuild finds surfaces through physics and clips their meshes to the projector's box,
 * storing the vertices in the projector's own frame. AppendTriangles later places those cached
 * vertices with the projector's current pose and applies colour and fade, so neither needs a
 * rebuild.
 */
#include "engine/render/glue/DecalSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineAccess.h"
#include "engine/render/glue/ComponentScan.h"
#include "engine_api/Engine.h"
#include "engine_api/Physics.h"

namespace eng {

namespace {
constexpr float kMoveTolerance = 1e-3f;

// With lifetime 10 and fadeTime 2 the mark is opaque until age 8, at 0.5 at age 9 and gone at 10.
// A lifetime of zero or less means it stays for good.
float FadeOf(const DecalProjector& p) {
    if (p.lifetime <= 0 || p.fadeTime <= 0) return 1;
    return std::clamp((p.lifetime - p.age) / p.fadeTime, 0.0f, 1.0f);
}
}  // namespace

// The generation in the low half keeps a projector in a reused slot from inheriting the entry of
// the one before it.
uint64_t DecalSystem::Key(const DecalProjector& p) {
    return static_cast<uint64_t>(EngineAccess::Index(p)) << 32 | EngineAccess::Generation(p);
}

// Mirrored objects have negative scale; the absolute value keeps the half extents from going
// negative, which ProjectDecal would reject.
DecalBox DecalSystem::BoxOf(const DecalProjector& p) {
    SceneObject o = p.gameObject();
    Vector3 s = o.lossyScale();
    return {o.position(),
            o.rotation(),
            {std::fabs(p.size.x * s.x) * 0.5f, std::fabs(p.size.y * s.y) * 0.5f,
             std::fabs(p.size.z * s.z) * 0.5f}};
}

// The surface's origin and three unit axis points, seen from the box, pin down the whole relative
// transform. Moving surface and projector together leaves them unchanged, so a mark on a moving
// object needs no rebuild.
std::array<Vector3, 4> DecalSystem::FrameIn(SceneObject surface, const DecalBox& box) {
    Quaternion toBox = box.rotation.Inverse();
    auto in = [&](Vector3 p) { return toBox * (surface.TransformPoint(p) - box.position); };
    return {in({}), in({1, 0, 0}), in({0, 1, 0}), in({0, 0, 1})};
}

bool DecalSystem::NeedsRebuild(const Entry& e, const DecalBox& box) const {
    if (!e.built) return true;
    const DecalProjector* p = e.projector.get();
    if (!p || p->receiveLayers != e.receiveLayers) return true;
    if ((box.halfExtents - e.builtHalfExtents).SqrMagnitude() > kMoveTolerance * kMoveTolerance) return true;
    for (const Surface& s : e.surfaces) {
        // Triangles from a surface that is gone or hidden would otherwise hang in the air.
        if (!s.object || s.object.isDestroying() || !s.object.activeInHierarchy()) return true;
        std::array<Vector3, 4> now = FrameIn(s.object, box);
        for (int i = 0; i < 4; ++i)
            if ((now[i] - s.frame[i]).SqrMagnitude() > kMoveTolerance * kMoveTolerance) return true;
    }
    return false;
}

void DecalSystem::Rebuild(Engine& engine, Entry& e, const DecalBox& box) {
    const DecalProjector& p = *e.projector.get();
    e.vertices.clear();
    e.surfaces.clear();
    // Set even if nothing is hit, so an empty result is cached too instead of using up the rebuild
    // budget every frame.
    e.built = true;
    e.builtHalfExtents = box.halfExtents;
    e.receiveLayers = p.receiveLayers;
    // Colliders only locate the objects; the triangles come from the mesh renderer on the same
    // object, so a collider without one takes no mark.
    std::vector<Ref<Collider>> hits =
        engine.physics().OverlapBox(box.position, box.halfExtents, box.rotation, p.receiveLayers, false);
    std::vector<SceneObject> seen;
    for (const Ref<Collider>& c : hits) {
        SceneObject o = c.gameObject();
        if (!o || o.isDestroying()) continue;
        Ref<MeshRenderer> r = o.GetComponent<MeshRenderer>();
        if (!r || !r->enabled() || !r->mesh) continue;
        // An object with several colliders is reported more than once, and projecting it again
        // would stack a second copy of the mark.
        if (std::find(seen.begin(), seen.end(), o) != seen.end()) continue;
        seen.push_back(o);
        if (ProjectDecal(*r->mesh, o.localToWorldMatrix(), box, e.vertices) > 0)
            e.surfaces.push_back({o, FrameIn(o, box)});
        // The limit is shared by all surfaces of one decal: 1536 vertices are 512 triangles.
        if (e.vertices.size() >= kDecalMaxVertices) break;
    }
}

void DecalSystem::PostLateUpdate(Engine& engine) {
    ++frame_;
    const float dt = engine.time().deltaTime();
    // The projectors are found by type once per change of the component table (a slot taken or
    // freed); on other frames only the few found are checked, not every component of the scene.
    std::vector<DecalProjector*> live;
    ForEachActiveComponentOf<DecalProjector>(engine, projectors_.Find(EngineAccess::Store(engine)),
                                             [&](DecalProjector& p) {
                                                 if (p.gameObject().isTemplate()) return;
                                                 p.age += dt;
                                                 if (p.lifetime > 0 && p.age >= p.lifetime) {
                                                     engine.Destroy(p.gameObject());
                                                     return;
                                                 }
                                                 live.push_back(&p);
                                             });
    // The oldest marks go first when there are too many.
    if (live.size() > static_cast<size_t>(DecalProjector::kMaxDecals)) {
        // Sorted by falling age, the surplus is at the front: three over the limit means the first
        // three go.
        std::sort(live.begin(), live.end(),
                  [](DecalProjector* a, DecalProjector* b) { return a->age > b->age; });
        size_t extra = live.size() - DecalProjector::kMaxDecals;
        for (size_t i = 0; i < extra; ++i) engine.Destroy(live[i]->gameObject());
        live.erase(live.begin(), live.begin() + static_cast<std::ptrdiff_t>(extra));
    }
    int rebuilds = 0;
    for (DecalProjector* p : live) {
        Entry& e = entries_[Key(*p)];
        e.seenFrame = frame_;
        if (!e.projector) e.projector = Ref<DecalProjector>(p);
        DecalBox box = BoxOf(*p);
        // Past the budget an entry keeps its old triangles, or none if it is new, and gets another
        // chance next frame.
        if (rebuilds < kRebuildsPerFrame && NeedsRebuild(e, box)) {
            Rebuild(engine, e, box);
            ++rebuilds;
        }
    }
    // Entries not stamped this frame belong to projectors that are destroyed, disabled or
    // inactive. One that comes back starts with a fresh entry and is built again.
    for (auto it = entries_.begin(); it != entries_.end();)
        it = it->second.seenFrame == frame_ ? std::next(it) : entries_.erase(it);
}

void DecalSystem::AppendTriangles(const Engine&, std::vector<gfx::DecalTriangleVertex>& out) const {
    for (const auto& [key, e] : entries_) {
        const DecalProjector* p = e.projector.get();
        if (!p || e.vertices.empty() || !p->gameObject().activeInHierarchy()) continue;
        SceneObject o = p->gameObject();
        const Vector3 at = o.position();
        const Quaternion q = o.rotation();
        Color c = p->color;
        c.a *= FadeOf(*p);
        if (c.a <= 0) continue;
        for (const DecalVertex& v : e.vertices) {
            gfx::DecalTriangleVertex& w = out.emplace_back();
            w.position = at + q * v.position;
            w.uv = v.uv;
            // Three opacities multiply: colour alpha 0.8, fade 0.5 and facing 0.5 give 0.2.
            w.color = {c.r, c.g, c.b, c.a * v.alpha};
        }
    }
}

size_t DecalSystem::TriangleCount(const DecalProjector& p) const {
    auto it = entries_.find(Key(p));
    return it == entries_.end() ? 0 : it->second.vertices.size() / 3;
}

}  // namespace eng
