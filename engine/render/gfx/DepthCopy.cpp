/*
 * Keeps a texture holding a copy of another framebuffer's depth, filled by a blit. Copy is the
 * entry point: it has Ensure provide a texture and framebuffer matching the source's size and
 * depth format, blits into them, then binds the source again. Storage is reused while size and
 * format stay the same. The first failure sets failed_ and frees the storage, and from then on
 * Copy returns false before making any GL call.
 */
#include "engine/render/gfx/DepthCopy.h"

#include <cstdio>

#include "engine/render/Gl.h"

namespace eng::gfx {

namespace {

/// The depth format of framebuffer `source`, which a blit into the copy must match exactly.
GLenum DepthFormatOf(GLuint source) {
    // Leaves `source` bound to both the read and draw targets; Ensure and Copy rebind what they
    // need afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, source);
    // The default framebuffer (0) names its buffers GL_DEPTH and GL_STENCIL, while framebuffer
    // objects use the attachment names.
    GLenum attachment = source == 0 ? GL_DEPTH : GL_DEPTH_ATTACHMENT;
    GLint depthBits = 0, stencilBits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE,
                                          &depthBits);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, source == 0 ? GL_STENCIL : GL_STENCIL_ATTACHMENT,
                                          GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &stencilBits);
    // A query for an absent attachment can raise an error and leave its size at 0. Those errors
    // are dropped so that Copy's check after the blit does not see them.
    while (glGetError() != GL_NO_ERROR) {
    }
    // Depth 24 with stencil 8 gives the packed format, 24 with 0 gives plain 24-bit depth, and 16
    // gives 16-bit depth. Under 16 bits the result is 0, which Ensure treats as failure.
    if (depthBits >= 24 && stencilBits >= 8) return GL_DEPTH24_STENCIL8;
    if (depthBits >= 24) return GL_DEPTH_COMPONENT24;
    if (depthBits >= 16) return GL_DEPTH_COMPONENT16;
    return 0;
}

}  // namespace

DepthCopy::~DepthCopy() {
    Release();
}

// Zeroing the names makes repeated calls harmless, and zeroing size and format stops Ensure from
// taking its reuse path with deleted objects.
void DepthCopy::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (texture_) glDeleteTextures(1, &texture_);
    fbo_ = texture_ = 0;
    width_ = height_ = 0;
    format_ = 0;
}

bool DepthCopy::Ensure(unsigned source, int width, int height) {
    GLenum format = DepthFormatOf(source);
    if (format == 0) return false;
    // The format is compared as well as the size, because a different source may have another
    // depth layout at the same dimensions.
    if (width == width_ && height == height_ && format == format_) return true;
    Release();
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // No data is uploaded, but GL still requires a pixel format and type that are legal for the
    // internal format.
    if (format == GL_DEPTH24_STENCIL8)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, width, height, 0, GL_DEPTH_STENCIL,
                     GL_UNSIGNED_INT_24_8, nullptr);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, GL_DEPTH_COMPONENT,
                     format == GL_DEPTH_COMPONENT16 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT, nullptr);
    // Only level 0 exists, so the default mipmapped minifying filter would leave the texture
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER,
                           format == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                           GL_TEXTURE_2D, texture_, 0);
    // There is no colour attachment, so colour drawing and reading are switched off; desktop GL
    // 3.3 can otherwise report the framebuffer incomplete.
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!ok) {
        Release();
        return false;
    }
    // Recorded only once the framebuffer is complete, so a failed build is never mistaken for
    // reusable storage.
    width_ = width, height_ = height, format_ = format;
    return true;
}

bool DepthCopy::Copy(unsigned source, int width, int height) {
    if (failed_) return false;
    // Starts with no pending errors, so the check after the blit does not blame this copy for
    // earlier calls.
    while (glGetError() != GL_NO_ERROR) {
    }
    bool ok = Ensure(source, width, height);
    if (ok) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
        // Both rectangles are the same size, and GL accepts only GL_NEAREST when blitting depth.
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        ok = glGetError() == GL_NO_ERROR;
    }
    // Runs on success and failure alike, since Ensure and the blit change the bindings. The caller
    // can go on drawing into `source`.
    glBindFramebuffer(GL_FRAMEBUFFER, source);
    if (!ok) {
        std::fprintf(stderr, "DepthCopy: the depth buffer cannot be copied here; particles stay hard\n");
        // Latches the failure, so the message is not repeated on every later call.
        failed_ = true;
        Release();
    }
    return ok;
}

}  // namespace eng::gfx
