#pragma once
// Internal: a copy of the scene's depth buffer in a texture, so that particles can fade where they
// meet geometry (soft particles) without reading the buffer they are drawn into.

namespace eng::gfx {

/// Owns the depth texture and its framebuffer. Requires a current GL context.
class DepthCopy {
  public:
    DepthCopy() = default;
    ~DepthCopy();
    DepthCopy(const DepthCopy&) = delete;
    DepthCopy& operator=(const DepthCopy&) = delete;

    /// Copies the depth of framebuffer `source` (0 = the default one; width x height pixels) into the
    /// texture and binds `source` again for drawing. Returns false, logging once, when the driver
    /// refuses the copy (for instance a depth format it cannot match); the caller then draws hard
    /// particles.
    bool Copy(unsigned source, int width, int height);
    /// The depth texture (depth in [0, 1] in its red channel); 0 before the first copy.
    unsigned Texture() const { return texture_; }

  private:
    void Release();
    bool Ensure(unsigned source, int width, int height);
    unsigned fbo_ = 0, texture_ = 0;
    int width_ = 0, height_ = 0;
    unsigned format_ = 0;
    bool failed_ = false;
};

}  // namespace eng::gfx
