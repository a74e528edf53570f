#pragma once
// Internal: a depth texture with hardware comparison, rendered from the directional light.

namespace eng::gfx {

/// Owns the shadow depth texture and its framebuffer. Requires a current GL context.
class ShadowMap {
  public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    /// (Re)creates the map at `size` x `size`; size 0 releases it. Returns false (and logs) when the
    /// framebuffer is incomplete, leaving the map released.
    bool Resize(int size);
    /// Binds the framebuffer and viewport and clears depth.
    void BeginPass() const;
    /// Depth texture name for sampling; 0 when released.
    unsigned Texture() const { return texture_; }
    /// Edge length in texels; 0 when released.
    int Size() const { return size_; }

  private:
    void Release();
    unsigned texture_ = 0;
    unsigned framebuffer_ = 0;
    int size_ = 0;
};

}  // namespace eng::gfx
