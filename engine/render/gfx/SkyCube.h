#pragma once
// Internal: the procedural sky baked into a cube map whenever its look changes, then drawn behind the
// scene with one texture lookup per pixel (the procedural shader is far too slow per frame on
// software rasterisers).

#include "engine/render/RenderList.h"
#include "engine/render/gfx/ShaderProgram.h"

namespace eng::gfx {

/// Owns the sky cube map and its shaders. Requires a current GL context.
class SkyCube {
  public:
    SkyCube() = default;
    ~SkyCube();
    SkyCube(const SkyCube&) = delete;
    SkyCube& operator=(const SkyCube&) = delete;

    /// Builds the shaders; returns false (logged) on failure.
    bool Init(bool es);
    /// Re-bakes the cube when the sky kind or the sun direction changed. Changes the bound framebuffer
    /// and viewport; returns the number of draw calls it made.
    int Update(SkyKind kind, Vector3 towardsSun);
    /// Draws the sky at the far plane of the current framebuffer (depth test LEQUAL, no depth write).
    /// Returns the number of draw calls made (0 for SkyKind::Color).
    int Draw(const RenderList& list, bool fog);

  private:
    ShaderProgram bake_, draw_;
    unsigned cube_ = 0, fbo_ = 0, vao_ = 0;
    int size_ = 0;
    SkyKind bakedKind_ = SkyKind::Color;
    Vector3 bakedSun_;
};

}  // namespace eng::gfx
