/*
 * Drawing goes into an offscreen framebuffer of a chosen size and sample count, which is then
 * blitted into the default framebuffer. Ensure comes first and rebuilds only on a change, Bind
 * directs drawing there, and Resolve copies the colour out afterwards. The recorded size and
 * sample count serve both as the cache key for Ensure and as the source rectangle for Resolve, so
 * they are stored only once the framebuffers are complete.
 */
#include "engine/render/gfx/SceneTarget.h"

#include <cstdio>

#include "engine/render/Gl.h"

namespace eng::gfx {

SceneTarget::~SceneTarget() {
    Release();
}

// glDeleteRenderbuffers ignores zero names, so a half-built target can be released too. Resetting
// the size and samples_ makes the next Ensure build again.
void SceneTarget::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (resolveFbo_) glDeleteFramebuffers(1, &resolveFbo_);
    GLuint rbs[3] = {color_, depth_, resolveColor_};
    glDeleteRenderbuffers(3, rbs);
    fbo_ = color_ = depth_ = resolveFbo_ = resolveColor_ = 0;
    width_ = height_ = 0;
    samples_ = -1;
}

bool SceneTarget::Ensure(int width, int height, int samples) {
    if (width == width_ && height == height_ && samples == samples_) return true;
    Release();
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Only a multisampled target needs this second, colour-only framebuffer; Resolve goes through
    // it when the output size differs.
    if (ok && samples > 0) {
        glGenRenderbuffers(1, &resolveColor_);
        glBindRenderbuffer(GL_RENDERBUFFER, resolveColor_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glGenFramebuffers(1, &resolveFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
        ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        std::fprintf(stderr, "SceneTarget: cannot make a %dx%d target with %d samples\n", width, height,
                     samples);
        Release();
        return false;
    }
    width_ = width, height_ = height, samples_ = samples;
    return true;
}

void SceneTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width_, height_);
}

void SceneTarget::Resolve(int outWidth, int outHeight) const {
    GLuint source = fbo_;
    if (samples_ > 0 && (outWidth != width_ || outHeight != height_)) {
        // Multisampled blits cannot scale: resolve at the scene size first.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = resolveFbo_;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // At equal sizes one blit both resolves and copies, with GL_NEAREST; a 960x540 scene shown at
    // 1920x1080 takes GL_LINEAR instead.
    bool same = outWidth == width_ && outHeight == height_;
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, outWidth, outHeight, GL_COLOR_BUFFER_BIT,
                      same ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace eng::gfx
