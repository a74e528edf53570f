#pragma once
// Internal: a depth texture with hardware comparison, rendered from the directional light.

#include "engine/render/gfx/ShadowMapChanges.h"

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
    /// Binds the framebuffer, clears the whole map and sets the viewport to its corner square of
    /// `texels`.
    void BeginPass(int texels);
    /// Binds the framebuffer with the viewport on the corner square of `texels` and clears only
    /// `region` of it, leaving the scissor test on that region for the draws that follow.
    void BeginPartialPass(int texels, const TexelRect& region);
    /// Copies `src`'s depth (a map of the same size) into this map: `region` of it, or all of it
    /// when null. Leaves this map's framebuffer bound for drawing.
    void CopyFrom(const ShadowMap& src, const TexelRect* region);
    /// Binds the framebuffer with the viewport on the corner square of `texels`, to draw over what
    /// it holds, within `region` (scissored) unless that is null.
    void BeginOverlay(int texels, const TexelRect* region);
    /// Ends any pass (turns the scissor test off).
    void EndPass() const;
    /// Depth texture name for sampling; 0 when released.
    unsigned Texture() const { return texture_; }
    /// Edge length in texels; 0 when released.
    int Size() const { return size_; }

  private:
    void Release();
    unsigned texture_ = 0;
    unsigned framebuffer_ = 0;
    int size_ = 0;
    int extent_ = 0;  // edge of the corner square outside which the map holds only the clear depth
};

}  // namespace eng::gfx
