#pragma once
// Internal: an offscreen colour+depth target for scaled or multisampled rendering, resolved into the
// default framebuffer.

namespace eng::gfx {

/// Owns the offscreen framebuffers. Requires a current GL context.
class SceneTarget {
  public:
    SceneTarget() = default;
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    /// Makes sure the target has this size and sample count; returns false (and logs) when the driver
    /// cannot make it, in which case the caller draws straight to the default framebuffer.
    bool Ensure(int width, int height, int samples);
    /// Binds the scene framebuffer for drawing.
    void Bind() const;
    /// The scene framebuffer (0 before Ensure succeeded).
    unsigned Framebuffer() const { return fbo_; }
    /// Copies the scene into the default framebuffer of size outWidth x outHeight (resolving samples
    /// and scaling with linear filtering).
    void Resolve(int outWidth, int outHeight) const;

  private:
    void Release();
    unsigned fbo_ = 0, color_ = 0, depth_ = 0;    // draw target (multisampled if samples > 0)
    unsigned resolveFbo_ = 0, resolveColor_ = 0;  // single-sample copy when scaling MSAA
    int width_ = 0, height_ = 0, samples_ = -1;
};

}  // namespace eng::gfx
