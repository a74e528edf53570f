#pragma once
// Maps the game's shared meshes, textures and materials onto renderer resources. Entries are keyed by
// the shared object's address and hold a weak pointer, so a resource is uploaded on first use and
// freed once the last shared pointer to its object is gone (an address reused by a new object is
// recognised by the expired weak pointer and uploaded afresh).

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/RenderIds.h"
#include "engine_api/Graphics.h"

namespace eng {

namespace gfx {
class Renderer;
}

class GpuResourceCache {
  public:
    /// `renderer` must outlive the cache; the cache frees what it uploaded when destroyed.
    explicit GpuResourceCache(gfx::Renderer& renderer);
    ~GpuResourceCache();
    GpuResourceCache(const GpuResourceCache&) = delete;
    GpuResourceCache& operator=(const GpuResourceCache&) = delete;

    /// Starts a frame: materials are re-read from their shared objects once per frame.
    void BeginFrame() { ++frame_; }
    /// The uploaded mesh; none for a null or invalid mesh (the renderer logs once per mesh).
    gfx::MeshId MeshFor(const Mesh& mesh);
    /// The uploaded texture; none for a null or invalid texture.
    gfx::TextureId TextureFor(const Texture& texture);
    /// The renderer material mirroring `material` (a default white one when null), refreshed from the
    /// shared object on its first use in a frame. Shadow casting is part of the key, so renderers that
    /// do not cast shadows share their own copy.
    gfx::MaterialId MaterialFor(const MaterialRef& material, bool castShadows);
    /// Frees the resources of every object that no longer exists.
    void CollectGarbage();

    size_t meshCount() const { return meshes_.size(); }
    size_t textureCount() const { return textures_.size(); }
    size_t materialCount() const { return materials_.size(); }

  private:
    struct MeshEntry {
        std::weak_ptr<const MeshData> owner;
        gfx::MeshId id;
    };
    struct TextureEntry {
        std::weak_ptr<const TextureData> owner;
        gfx::TextureId id;
    };
    struct MaterialEntry {
        std::weak_ptr<Material> owner;
        gfx::MaterialId id;
        uint64_t syncedFrame = 0;
    };
    void Sync(MaterialEntry& entry, const Material& source, bool castShadows);

    gfx::Renderer& renderer_;
    uint64_t frame_ = 1;
    std::unordered_map<const void*, MeshEntry> meshes_;
    std::unordered_map<const void*, TextureEntry> textures_;
    std::unordered_map<uintptr_t, MaterialEntry> materials_;
    gfx::MaterialId defaultMaterial_[2];
};

}  // namespace eng
