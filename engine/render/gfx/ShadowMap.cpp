/*
 * Keeps a depth texture and the framebuffer that draws into it, and tracks how much of it may hold
 * depth. Resize must succeed before a pass begins; each pass then binds the framebuffer and sets
 * the viewport, and EndPass turns off the scissor test that some passes leave on. The passes share
 * extent_, which lets clears and whole copies touch a corner square instead of the full texture,
 * so each one must update it to cover whatever depth remains.
 */
#include "engine/render/gfx/ShadowMap.h"

#include <algorithm>
#include <cstdio>

#include "engine/render/Gl.h"

namespace eng::gfx {

ShadowMap::~ShadowMap() {
    Release();
}

// Zeroing the names and sizes makes a repeated call do nothing and lets a later Resize to the same
// size build the map again.
void ShadowMap::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
    framebuffer_ = texture_ = 0;
    size_ = extent_ = 0;
}

bool ShadowMap::Resize(int size) {
    // An unchanged size keeps the texture and its contents.
    if (size == size_) return true;
    Release();
    if (size <= 0) return true;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    // With comparison on, linear filtering blends the results of neighbouring depth tests, not the
    // depths. The default minifying filter would also need mipmaps, which this texture lacks.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A lookup passes where the reference depth is at most the stored one: 0.4 against 0.6 is lit,
    // 0.7 is shadowed.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    GLenum none = GL_NONE;
    // There is no colour attachment, so drawing and reading colour are both turned off.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        std::fprintf(stderr, "ShadowMap: framebuffer incomplete (0x%x) at %d; shadows off\n", status, size);
        Release();
        return false;
    }
    size_ = size;
    extent_ = size;  // a new texture's contents are undefined: the first pass clears it all
    return true;
}

void ShadowMap::BeginPass(int texels) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Only the corner square that may hold depth needs clearing: clearing costs a software
    // rasteriser more per texel than copying.
    int clear = std::max(extent_, texels);
    if (clear < size_) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, clear, clear);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    // glClear obeys the depth mask, so a mask left off by earlier drawing would make the clear do
    // nothing.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, texels, texels);
    extent_ = texels;
}

void ShadowMap::BeginPartialPass(int texels, const TexelRect& region) {
    // Depth outside the region stays, so the extent may grow here but must not shrink.
    extent_ = std::max(extent_, texels);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, texels, texels);
    glEnable(GL_SCISSOR_TEST);
    glScissor(region.x0, region.y0, region.x1 - region.x0, region.y1 - region.y0);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::CopyFrom(const ShadowMap& src, const TexelRect* region) {
    // All of it: the square where either map may hold depth (both are clear beyond it).
    int all = std::max(extent_, src.extent_);
    // Taking the larger extent also overwrites this map's leftovers with clear texels from src:
    // 1024 here and 512 there copies 1024, after which 512 is enough for extent_.
    TexelRect whole{0, 0, all, all};
    const TexelRect& r = region ? *region : whole;
    extent_ = region ? std::max({extent_, r.x1, r.y1}) : src.extent_;
    // Blits are clipped by the scissor test, so one left on would cut the copy short.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, src.framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    // Depth can be blitted only with GL_NEAREST.
    glBlitFramebuffer(r.x0, r.y0, r.x1, r.y1, r.x0, r.y0, r.x1, r.y1, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

// Clears nothing, so new casters are depth-tested against what the map already holds.
void ShadowMap::BeginOverlay(int texels, const TexelRect* region) {
    extent_ = std::max(extent_, texels);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, texels, texels);
    if (region) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(region->x0, region->y0, region->x1 - region->x0, region->y1 - region->y0);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

// The framebuffer and viewport stay as the pass set them; the caller must set its own before
// drawing elsewhere.
void ShadowMap::EndPass() const {
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace eng::gfx
