#pragma once
// Keeps the scene's decal projectors: ages them (fading out at the end of their life, then removing their
// objects), removes the oldest beyond DecalProjector::kMaxDecals, and projects each one onto the
// surfaces in its box. The projected triangles are kept in the projector's frame and rebuilt only when
// the projector or a surface under it moves relative to the other, so a decal on a still surface costs
// one transform per vertex and frame. Runs headless too (the triangles are then only counted).

#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/ComponentTypeSlots.h"
#include "engine/core/EngineSystem.h"
#include "engine/render/RenderList.h"
#include "engine/render/glue/DecalGeometry.h"
#include "engine_api/Graphics.h"

namespace eng {

class DecalSystem : public EngineSystem {
  public:
    /// Most decals whose triangles are rebuilt in one frame; the rest keep their old ones a frame longer.
    static constexpr int kRebuildsPerFrame = 24;

    void PostLateUpdate(Engine& engine) override;
    void SceneUnloading(Engine&) override { entries_.clear(); }

    /// Appends the world-space triangles of every visible decal, coloured and faded.
    void AppendTriangles(const Engine& engine, std::vector<gfx::DecalTriangleVertex>& out) const;
    /// Triangles of one projector's mark (0 when it lies on nothing or is unknown).
    size_t TriangleCount(const DecalProjector& projector) const;
    /// Decals currently kept.
    size_t decalCount() const { return entries_.size(); }

  private:
    struct Surface {
        SceneObject object;
        /// The surface's origin and unit axes in the projector's frame when the triangles were made.
        std::array<Vector3, 4> frame;
    };
    struct Entry {
        Ref<DecalProjector> projector;
        std::vector<Surface> surfaces;
        std::vector<DecalVertex> vertices;
        Vector3 builtHalfExtents;
        int receiveLayers = 0;
        bool built = false;
        uint64_t seenFrame = 0;
    };
    static uint64_t Key(const DecalProjector& p);
    static std::array<Vector3, 4> FrameIn(SceneObject surface, const DecalBox& box);
    static DecalBox BoxOf(const DecalProjector& p);
    bool NeedsRebuild(const Entry& e, const DecalBox& box) const;
    void Rebuild(Engine& engine, Entry& e, const DecalBox& box);

    std::unordered_map<uint64_t, Entry> entries_;
    uint64_t frame_ = 0;
    // Slots of every decal projector in the component table, in table order.
    ComponentTypeSlots<DecalProjector> projectors_;
};

}  // namespace eng
