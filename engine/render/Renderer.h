#pragma once
// The OpenGL renderer: owns meshes, textures and materials, and draws one RenderList per frame with
// instancing, a shadowed directional light, a procedural sky, lines, particles and decals.

#include <memory>

#include "engine/render/ImageData.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"
#include "engine/render/RenderIds.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderSettings.h"

namespace eng::gfx {

struct GlContextInfo;

/// How a texture is sampled.
/// A two-tone soft checker (`ProceduralTextures::SoftChecker`) that the renderer draws from the
/// texture coordinates on matte surfaces instead of sampling the image, which holds the same picture:
/// a texture fetch costs a software rasteriser more than the few sums of the pattern.
struct CheckerPattern {
    int cells = 0;  ///< squares along each side of the image; 0: no pattern, sample the image
    Color light, dark;
};

struct TextureOptions {
    bool mipmaps = true;
    bool repeat = true;      ///< wrap (tiling) rather than clamp to the edge
    bool smooth = true;      ///< linear filtering rather than nearest
    bool trilinear = false;  ///< blend between mip levels (smoother, slower on software rasterisers)
    CheckerPattern checker;  ///< the image is this pattern
};

/// Draws frames into the current GL context's default framebuffer. Every call needs the context
/// current on the calling thread; destroy the Renderer before the context.
class Renderer {
  public:
    /// Compiles the shaders for the given context (ES or desktop); nullptr (logged) on failure.
    static std::unique_ptr<Renderer> Create(const GlContextInfo& context);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Uploads a mesh; returns none (logged) for empty or inconsistent data. Missing normals are
    /// computed, missing uvs are zero.
    MeshId CreateMesh(const MeshData& mesh);
    /// Frees a mesh; instances still naming it are skipped. Unknown ids are ignored.
    void DestroyMesh(MeshId id);
    /// Uploads an RGBA8 image; returns none (logged) for an invalid image.
    TextureId CreateTexture(const ImageData& image, const TextureOptions& options = {});
    /// Frees a texture; materials still naming it draw untextured. Unknown ids are ignored.
    void DestroyTexture(TextureId id);
    /// The GL texture object of an uploaded texture (for the interface layer); 0 for none.
    unsigned GlTextureName(TextureId id);
    /// Registers a material (a copy of `material`); never fails short of exhausting 1M slots (none).
    MaterialId CreateMaterial(const Material& material = {});
    /// The stored material for editing; nullptr for none or a destroyed id. Valid until the next
    /// CreateMaterial or DestroyMaterial.
    Material* GetMaterial(MaterialId id);
    /// Frees a material; instances still naming it are skipped. Unknown ids are ignored.
    void DestroyMaterial(MaterialId id);

    /// Applies quality settings (clamped to supported values); takes effect on the next Render.
    void SetSettings(const RenderSettings& settings);
    /// Current (clamped) settings.
    const RenderSettings& Settings() const;

    /// Draws the frame described by `list` into the default framebuffer, sized by list.camera's
    /// viewport. Leaves the framebuffer bound for an interface pass and a screenshot before the swap.
    void Render(const RenderList& list);
    /// Counters of the last Render; valid until the next Render.
    const RenderStats& Stats() const;

  private:
    struct Impl;
    explicit Renderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng::gfx
