/*
 * Renders the procedural sky into the six faces of a cube map and then draws it as a backdrop from
 * that map. Init must succeed first. Update then bakes only when needed, and Draw samples whatever
 * the last bake left in the shared texture. Update ends with framebuffer 0 bound, the viewport at
 * cube size, and depth test, culling and blending off, so the caller has to set its own target and
 * state before Draw.
 */
#include "engine/render/gfx/SkyCube.h"

#include <cmath>

#include "engine/render/Gl.h"
#include "engine/render/gfx/ShaderSources.h"

namespace eng::gfx {

namespace {

// Forward, right and up of each cube face in GL's face order, matching how lookups map directions
// to texels (s along right, t along up, both -1..1).
struct FaceBasis {
    Vector3 f, r, u;
};
constexpr FaceBasis kFaces[6] = {
    {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},   {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, -1, 0}},
};

}  // namespace

SkyCube::~SkyCube() {
    if (cube_) glDeleteTextures(1, &cube_);
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

// The vertex array gets no attributes: both passes draw three bare vertices, but core profiles
// refuse to draw with no vertex array bound.
bool SkyCube::Init(bool es) {
    if (!bake_.Build("sky-bake", kSkyVertex, kSkyFragment, es)) return false;
    if (!draw_.Build("sky", kSkyVertex, kSkyCubeFragment, es)) return false;
    glGenVertexArrays(1, &vao_);
    glGenFramebuffers(1, &fbo_);
    return true;
}

int SkyCube::Update(SkyKind kind, Vector3 sun) {
    if (kind == SkyKind::Color) return 0;
    // Assumes unit vectors: a dot product of 0.99999 is an angle of about 0.26 degrees. The
    // comparison is with the sun of the last bake, not of the last call, so slow drift adds up
    // until it triggers a new one.
    if (cube_ && kind == bakedKind_ && Vector3::Dot(sun, bakedSun_) > 0.99999f) return 0;
    // Stars need finer texels than the smooth day gradient.
    int size = kind == SkyKind::Night ? 512 : 256;
    // Going to or from night changes the edge between 256 and 512, which needs new storage;
    // otherwise the faces are overdrawn in place.
    if (!cube_ || size != size_) {
        if (cube_) glDeleteTextures(1, &cube_);
        glGenTextures(1, &cube_);
        glBindTexture(GL_TEXTURE_CUBE_MAP, cube_);
        for (int i = 0; i < 6; ++i)
            glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + i, 0, GL_RGBA8, size, size, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter expects mipmaps; with only level 0 present the texture
        // would be incomplete.
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
        size_ = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, size_, size_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    bake_.Use();
    glUniform3f(bake_.Location("uSunDir"), sun.x, sun.y, sun.z);
    glUniform1f(bake_.Location("uNight"), kind == SkyKind::Night ? 1.0f : 0.0f);
    glUniform1f(bake_.Location("uTime"), 0.0f);
    glBindVertexArray(vao_);
    for (int i = 0; i < 6; ++i) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + i,
                               cube_, 0);
        const FaceBasis& b = kFaces[i];
        glUniform3f(bake_.Location("uRight"), b.r.x, b.r.y, b.r.z);
        glUniform3f(bake_.Location("uUp"), b.u.x, b.u.y, b.u.z);
        glUniform3f(bake_.Location("uForward"), b.f.x, b.f.y, b.f.z);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    bakedKind_ = kind;
    bakedSun_ = sun;
    return 6;
}

int SkyCube::Draw(const RenderList& list, bool fog) {
    if (list.sky == SkyKind::Color || !cube_) return 0;
    const CameraView& cam = list.camera;
    Quaternion q = cam.rotation.Normalized();
    // The clamp keeps the half angle below 90 degrees, where the tangent blows up. A 60 degree
    // view gives tanY 0.577, and at 1920 x 1080 tanX is 1.026.
    float tanY = std::tan(std::clamp(cam.fieldOfView, 1.0f, 179.0f) * 0.5f * kDeg2Rad);
    float tanX = tanY * static_cast<float>(std::max(cam.viewportWidth, 1)) / std::max(cam.viewportHeight, 1);
    // With right and up scaled by the tangents, f plus or minus r and u points at the corners of
    // the view.
    Vector3 r = q * Vector3::Right() * tanX, u = q * Vector3::Up() * tanY, f = q * Vector3::Forward();
    draw_.Use();
    glUniform3f(draw_.Location("uRight"), r.x, r.y, r.z);
    glUniform3f(draw_.Location("uUp"), u.x, u.y, u.z);
    glUniform3f(draw_.Location("uForward"), f.x, f.y, f.z);
    glUniform1i(draw_.Location("uSky"), 0);
    glUniform4f(draw_.Location("uFog"), list.fog.start, list.fog.end, fog ? 1.0f : 0.0f, 0.0f);
    glUniform3f(draw_.Location("uFogColor"), list.fog.color.r, list.fog.color.g, list.fog.color.b);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, cube_);
    // Under LESS, a sky at depth 1 would fail against a buffer cleared to 1.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // The depth mask also governs glClear, so leaving it off would stop later depth clears from
    // working.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    return 1;
}

}  // namespace eng::gfx
