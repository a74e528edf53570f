/*
 * Three maps work the same way: a lookup by address returns the stored renderer id while its weak
 * owner is alive, and otherwise the old id is destroyed and the object uploaded again. Meshes and
 * textures are not re-read after their upload, so later edits to their data do not reach the
 * renderer. Materials are copied again on their first request after BeginFrame, and that copy
 * pulls in their texture through TextureFor. CollectGarbage sweeps out the entries whose owners
 * have died.
 */
#include "engine/render/glue/GpuResourceCache.h"

#include "engine/render/Renderer.h"
#include "engine/render/glue/MeshConversion.h"

namespace eng {

GpuResourceCache::GpuResourceCache(gfx::Renderer& renderer) : renderer_(renderer) {
    gfx::Material white;
    white.glossiness = 0.3f;
    // Slot 1 casts shadows and slot 0 does not, matching the index MaterialFor derives from
    // castShadows.
    defaultMaterial_[1] = renderer_.CreateMaterial(white);
    white.castShadows = false;
    defaultMaterial_[0] = renderer_.CreateMaterial(white);
}

GpuResourceCache::~GpuResourceCache() {
    for (auto& [k, e] : meshes_) renderer_.DestroyMesh(e.id);
    for (auto& [k, e] : textures_) renderer_.DestroyTexture(e.id);
    for (auto& [k, e] : materials_) renderer_.DestroyMaterial(e.id);
    for (gfx::MaterialId id : defaultMaterial_) renderer_.DestroyMaterial(id);
}

gfx::MeshId GpuResourceCache::MeshFor(const Mesh& mesh) {
    if (!mesh) return {};
    auto [it, fresh] = meshes_.try_emplace(mesh.get());
    MeshEntry& e = it->second;
    // A live entry is returned even when its id is invalid, so a mesh the renderer refused is not
    // uploaded again while its object exists.
    if (!fresh && !e.owner.expired()) return e.id;
    renderer_.DestroyMesh(e.id);  // an older object that lived at the same address
    e.owner = mesh;
    e.id = renderer_.CreateMesh(ToGfxMesh(*mesh));
    return e.id;
}

gfx::TextureId GpuResourceCache::TextureFor(const Texture& texture) {
    if (!texture) return {};
    auto [it, fresh] = textures_.try_emplace(texture.get());
    TextureEntry& e = it->second;
    if (!fresh && !e.owner.expired()) return e.id;
    renderer_.DestroyTexture(e.id);
    e.owner = texture;
    gfx::ImageData image{texture->width, texture->height, texture->pixels};
    gfx::TextureOptions options;
    options.repeat = texture->repeat;
    options.smooth = texture->smooth;
    options.checker = {texture->checkerCells, texture->checkerLight, texture->checkerDark};
    e.id = renderer_.CreateTexture(image, options);
    return e.id;
}

gfx::MaterialId GpuResourceCache::MaterialFor(const MaterialRef& material, bool castShadows) {
    if (!material) return defaultMaterial_[castShadows ? 1 : 0];
    // Materials are at least pointer-aligned, so the low bit is free for the shadow flag.
    uintptr_t key = reinterpret_cast<uintptr_t>(material.get()) | (castShadows ? 1u : 0u);
    // An object at 0x1000 has the keys 0x1000 and 0x1001, hence two entries that are synced and
    // freed separately.
    auto [it, fresh] = materials_.try_emplace(key);
    MaterialEntry& e = it->second;
    if (fresh || e.owner.expired()) {
        renderer_.DestroyMaterial(e.id);
        e.owner = material;
        e.id = renderer_.CreateMaterial();
        // frame_ starts at 1 and counts up, so 0 forces the Sync below for a newly made material.
        e.syncedFrame = 0;
    }
    if (e.syncedFrame != frame_) Sync(e, *material, castShadows);
    return e.id;
}

void GpuResourceCache::Sync(MaterialEntry& entry, const Material& source, bool castShadows) {
    gfx::TextureId texture = TextureFor(source.texture);
    gfx::Material* m = renderer_.GetMaterial(entry.id);
    // Marked before the null check, so an id the renderer cannot resolve is not tried again this
    // frame.
    entry.syncedFrame = frame_;
    if (!m) return;
    m->color = source.color;
    m->additiveColor = source.additiveColor;
    m->emissionColor = source.emission;
    m->texture = texture;
    m->textureScale = source.textureScale;
    m->glossiness = source.smoothness;
    m->transparent = source.transparent;
    m->unlit = source.unlit;
    // A transparent material casts no shadow, even under the shadow-casting key.
    m->castShadows = castShadows && !source.transparent;
}

void GpuResourceCache::CollectGarbage() {
    std::erase_if(meshes_, [&](auto& kv) {
        if (!kv.second.owner.expired()) return false;
        renderer_.DestroyMesh(kv.second.id);
        return true;
    });
    std::erase_if(materials_, [&](auto& kv) {
        if (!kv.second.owner.expired()) return false;
        renderer_.DestroyMaterial(kv.second.id);
        return true;
    });
    // Textures last: a material freed above may have been their last user on the GPU side.
    std::erase_if(textures_, [&](auto& kv) {
        if (!kv.second.owner.expired()) return false;
        renderer_.DestroyTexture(kv.second.id);
        return true;
    });
}

}  // namespace eng
