/*
 * Draws a frame from a RenderList through OpenGL and owns the meshes, textures, materials and
 * programs it needs. Render groups instances by mesh and material, culls them against the camera
 * and the light, plans the shadow redraw, uploads one shared instance buffer and then draws
 * shadows, opaque batches, sky, decals and lines, transparent batches and particles, in that
 * order. The order matters: planning decides which casters are uploaded, the shadow map must be
 * ready before lit batches sample it, and the blended passes test against the opaque depth.
 * Batches, scratch vectors and the shadow planner live in Impl and carry over between frames. GL
 * commands are issued directly, so a current context is needed from Create until destruction.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/SlotMap.h"
#include "engine/render/CameraMath.h"
#include "engine/render/Gl.h"
#include "engine/render/Window.h"
#include "engine/render/gfx/DepthCopy.h"
#include "engine/render/gfx/SceneTarget.h"
#include "engine/render/gfx/ScreenCover.h"
#include "engine/render/gfx/ShaderProgram.h"
#include "engine/render/gfx/ShaderSources.h"
#include "engine/render/gfx/ShadowFootprint.h"
#include "engine/render/gfx/ShadowMap.h"
#include "engine/render/gfx/ShadowVolume.h"
#include "engine/render/gfx/SkyCube.h"
#include "engine/render/gfx/SpriteBuilder.h"

namespace eng::gfx {

namespace {

// WriteInstance, BindInstances and CreateMesh share this layout by hand: 16 + 4 + 4 floats, passed
// on as six vec4 attributes. Change all three together, or instances read each other's data.
constexpr int kInstanceFloats = 24;  // model matrix, tint, additive
// Attributes 0 to 2 are the mesh's position, normal and texture coordinate, so the six
// per-instance ones take 3 to 8.
constexpr GLuint kInstanceAttrib = 3;
// Materials below this glossiness are drawn without a highlight.
constexpr float kMatteGlossiness = 0.12f;
// The lit program's surface kinds: shaded (with a highlight), matte, matte soft checker.
constexpr int kShaded = 0, kMatte = 1, kChecker = 2, kSurfaces = 3;
// Receivers this large (world bounding radius) drawn alone take shadow lookups only where the shadow
// map reaches on screen, and draw the rest of their pixels without.
constexpr float kLargeReceiverRadius = 8.0f;
// World distance over which a particle fades out in front of the geometry behind it.
constexpr float kSoftParticleFade = 1.2f;

// GL names and bounds of one mesh. It has no destructor, so copying it into and out of the slot
// map deletes nothing; DestroyMesh and ~Impl delete the names explicitly.
struct MeshRecord {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
    // Bounding sphere in mesh space: the middle of the box from lo to hi, and the distance from
    // there to the farthest vertex. CollectBatches carries it to world space for culling.
    Vector3 centre;
    float radius = 0;
    glm::vec3 lo{0.0f}, hi{0.0f};            // bounds in mesh space
    // Set by ClassifyBoxFill when the mesh is created; Render passes it on, with frontAxis, to
    // find the screen rows a large receiver hides from the sky.
    gfx::BoxFill fill = gfx::BoxFill::None;  // how the triangles fill those bounds
    glm::vec3 frontAxis{0.0f};               // for a flat face: the side its front looks to
};

// A positive cell count in `checker` lets DrawBatch draw matte, lit materials from the pattern
// itself instead of the image. DestroyTexture or ~Impl deletes the GL name.
struct TextureRecord {
    GLuint texture = 0;
    CheckerPattern checker;
};

// Copies the 16 floats in memory order, without a transpose: both types keep the translation in
// m[3], which is also where CollectBatches reads it.
glm::mat4 ToGlm(const Matrix4x4& m) {
    glm::mat4 r;
    std::memcpy(glm::value_ptr(r), &m.m[0][0], sizeof(float) * 16);
    return r;
}

// Six planes (xyz normal, w offset) of the volume clip space maps to [-1, 1]^3.
struct Frustum {
    // The normals point inward, so dot(normal, p) + w is the signed distance of p from the plane,
    // positive inside.
    glm::vec4 planes[6];
    explicit Frustum(const glm::mat4& m) {
        // glm indexes [column][row], so each r gathers one row. A point p has clip x = r0·p and
        // clip w = r3·p; the test -w <= x becomes (r3 + r0)·p >= 0 and x <= w becomes (r3 - r0)·p
        // >= 0. The y and z planes follow the same way.
        glm::vec4 r0{m[0][0], m[1][0], m[2][0], m[3][0]}, r1{m[0][1], m[1][1], m[2][1], m[3][1]};
        glm::vec4 r2{m[0][2], m[1][2], m[2][2], m[3][2]}, r3{m[0][3], m[1][3], m[2][3], m[3][3]};
        glm::vec4 p[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
        // Dividing the whole plane, offset included, by the length of its normal turns its value
        // into a distance that Sphere can compare with a radius.
        for (int i = 0; i < 6; ++i) planes[i] = p[i] / glm::length(glm::vec3(p[i]));
    }
    // Rejects a sphere only when it lies wholly outside one plane. With r = 2, a centre 1.5
    // outside gives -1.5, which is not below -2, so the sphere is kept. One near a corner may pass
    // although it misses the volume; that costs a draw but loses nothing visible.
    bool Sphere(const glm::vec3& c, float r) const {
        for (const glm::vec4& p : planes)
            if (glm::dot(glm::vec3(p), c) + p.w < -r) return false;
        return true;
    }
};

// Instances of one mesh+material pair collected for this frame.
struct Batch {
    // The shadow planner also receives this key, to name the batch from frame to frame.
    uint64_t key = 0;  // the mesh and material slot indices
    // Borrowed from the slot maps and looked up again by CollectBatches for each frame; do not use
    // it outside Render.
    MeshRecord* mesh = nullptr;
    Material* material = nullptr;
    std::vector<uint32_t> visible;               // indices into the render list, camera-culled
    std::vector<uint32_t> casters;               // light-culled
    std::vector<glm::vec4> casterSpheres;        // the casters' bounds: light view centre, radius
    std::vector<uint32_t> restingDraw;           // casters drawn into the resting shadow map this frame
    std::vector<uint32_t> movingDraw;            // and over its copy in the looked-up map
    // UploadInstances writes a batch's three ranges back to back: visible, then restingDraw (at
    // casterOffset), then movingDraw (at movingOffset).
    size_t visibleOffset = 0, casterOffset = 0;  // in instances, into the instance buffer
    size_t movingOffset = 0;
    // Squared distance from the camera to the farthest visible member, set for transparent batches
    // only.
    float sortDistance = 0;
    // Grown before the view test, so a member that is out of sight counts too.
    float maxRadius = 0;  // largest world bounding radius among the members
};

// Rasterisers that run on the CPU, where every extra sample per pixel costs as much as the pixel.
bool IsSoftwareRasterizer(const std::string& renderer) {
    // A substring is enough, so a renderer string that adds version or processor details still
    // matches. The comparison is case-sensitive.
    for (const char* name : {"llvmpipe", "softpipe", "SwiftShader", "swrast", "Software Rasterizer"})
        if (renderer.find(name) != std::string::npos) return true;
    return false;
}

}  // namespace

// State behind the Renderer, kept from frame to frame so that vectors and buffers can reuse their
// capacity.
struct Renderer::Impl {
    bool es = false;
    bool software = false;  // a CPU rasteriser: multisampling is left off
    // Holds the values after SetSettings has clamped them, so the passes use them unchecked.
    RenderSettings settings;
    RenderStats stats;
    SlotMap<MeshRecord> meshes;
    SlotMap<TextureRecord> textures;
    SlotMap<Material> materials;
    // Lit programs by surface (kShaded, kMatte, kChecker), point lights (none, some) and shadow
    // filter (none, one bilinear tap, four taps). Frames without point lights use programs without
    // the light loop: on software rasterisers even a loop that runs no iteration costs a good part
    // of the pixel shader. Matte materials (next to no highlight) take the cheaper program without
    // one, and matte soft checkers the one that draws the pattern instead of sampling its image.
    gfx::ShaderProgram litVariants[kSurfaces][2][3];
    // This frame's program of each surface, with and without shadow lookups (the latter for the
    // parts of large receivers out of reach of the shadow map).
    gfx::ShaderProgram* shaded[kSurfaces] = {};
    gfx::ShaderProgram* unshadowed[kSurfaces] = {};
    gfx::ShaderProgram* bound = nullptr;  // the lit program in use
    gfx::ShaderProgram shadow, sprite;
    gfx::SkyCube sky;
    gfx::ShadowMap shadowMap;   // looked up: the resting map with the moving casters drawn over it
    gfx::ShadowMap restingMap;  // the casters that have not moved for a while
    gfx::SceneTarget target;
    gfx::DepthCopy depthCopy;
    GLuint whiteTexture = 0;
    GLuint instanceBuffer = 0, spriteVao = 0, spriteBuffer = 0;
    // Both are in bytes and give the size last passed to glBufferData. They grow but never shrink.
    size_t instanceCapacity = 0, spriteCapacity = 0;
    std::vector<Batch> batches;
    // Maps a batch key to its index in `batches`; rebuilt for each frame.
    std::unordered_map<uint64_t, uint32_t> batchIndex;
    std::vector<float> instanceData;
    std::vector<gfx::SpriteVertex> spriteData;
    // Scratch indices shared by the opaque batches, the transparent batches and the particles.
    // Each user clears it first, so nothing called while looping over it may use it as well.
    std::vector<uint32_t> order;
    // Indices into list.pointLights. CollectPointLights cuts it to kMaxPointLights, and
    // SetPointLights relies on that bound when it fills its fixed arrays.
    std::vector<uint32_t> pointOrder;
    // What the shadow map holds, so that a frame redraws only the texels of casters that moved.
    gfx::ShadowPlanner shadowPlanner;
    std::vector<gfx::ShadowCasterSet> casterSets;
    gfx::ShadowVolume lastFit;   // the last frame's shadow volume; none (texels 0) for a new map
    // Together with lastFit this tells Render whether to hold the shadow volume still. Frames
    // without shadows leave it as it was.
    bool shadowsMoving = false;  // the last frame redrew (some of) the shadow map

    // GL ignores the name 0, so this also works when Create gives up before it has made any buffer
    // or texture.
    ~Impl() {
        meshes.ForEach([](SlotId, MeshRecord& m) {
            glDeleteVertexArrays(1, &m.vao);
            glDeleteBuffers(1, &m.vbo);
            glDeleteBuffers(1, &m.ebo);
        });
        textures.ForEach([](SlotId, TextureRecord& t) { glDeleteTextures(1, &t.texture); });
        glDeleteTextures(1, &whiteTexture);
        glDeleteVertexArrays(1, &spriteVao);
        GLuint bufs[2] = {instanceBuffer, spriteBuffer};
        glDeleteBuffers(2, bufs);
    }

    // Meshes and sprites both draw through here, which keeps the counters complete; the sky
    // reports its own calls to Render. A positive `instances` draws indexed from the element
    // buffer of the bound vertex array, while zero draws `count` plain vertices. An empty batch
    // must therefore not get here, as it would take the sprite path.
    void Draw(GLenum mode, GLsizei count, GLsizei instances, bool shadowPass) {
        if (instances > 0)
            glDrawElementsInstanced(mode, count, GL_UNSIGNED_INT, nullptr, instances);
        else
            glDrawArrays(mode, 0, count);
        ++stats.drawCalls;
        if (shadowPass) ++stats.shadowDrawCalls;
    }

    // Points attributes 3 to 8 of the bound vertex array at one batch's run in the shared buffer.
    // The caller must bind the mesh's vertex array first, or another mesh's pointers are changed.
    void BindInstances(size_t offsetInstances) {
        // glVertexAttribPointer records the buffer bound at the time of the call, so this has to
        // come before the loop.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        const GLsizei stride = kInstanceFloats * sizeof(float);
        for (GLuint i = 0; i < 6; ++i) {
            // Byte offset of the i-th vec4 of the first instance: for instance 10 and i = 4, the
            // tint, it is (10 * 24 + 16) * 4 = 1024.
            size_t off = (offsetInstances * kInstanceFloats + i * 4) * sizeof(float);
            glVertexAttribPointer(kInstanceAttrib + i, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(off));
        }
    }

    // Culls every instance against the view and, when `light` is given, against the light volume;
    // `casterBounds` then grows around every shadow caster.
    void CollectBatches(const RenderList& list, const Frustum& view, const Frustum* light,
                        const glm::mat4& lightView, gfx::CasterBounds& casterBounds) {
        // clear() keeps the vectors' memory, and the entries are taken over in place below, so a
        // steady scene needs few allocations.
        for (Batch& b : batches) {
            b.visible.clear();
            b.casters.clear();
            b.casterSpheres.clear();
            b.restingDraw.clear();
            b.movingDraw.clear();
        }
        batchIndex.clear();
        // Number of batches taken so far this frame. Entries at or beyond it are left from the
        // last frame until the resize at the end drops them.
        size_t used = 0;
        for (uint32_t i = 0; i < list.instances.size(); ++i) {
            const RenderInstance& inst = list.instances[i];
            const SlotId meshId = SlotId::Unpack(inst.mesh.value),
                         materialId = SlotId::Unpack(inst.material.value);
            MeshRecord* mesh = meshes.Get(meshId);
            Material* mat = materials.Get(materialId);
            // An instance whose mesh or material no longer resolves is skipped without a message.
            if (!mesh || !mat) continue;
            // Live resources own their slots, so the two slot indices name the pair.
            uint64_t key = (static_cast<uint64_t>(meshId.index) << 32) | materialId.index;
            // Mesh slot 2 with material slot 5 gives the key 0x200000005. A new key stores `used`
            // and takes the next batch entry, while a known one yields the index stored before, so
            // batches stand in the order of their first instance.
            auto [it, inserted] = batchIndex.try_emplace(key, static_cast<uint32_t>(used));
            if (inserted) {
                if (batches.size() <= used) batches.emplace_back();
                batches[used].key = key;
                batches[used].mesh = mesh;
                batches[used].material = mat;
                batches[used].maxRadius = 0;
                ++used;
            }
            // Taken after the emplace_back above, which may move the vector's storage.
            Batch& b = batches[it->second];
            const auto& m = inst.model.m;
            // The sphere's centre in world space: the model's three columns weighted by the
            // mesh-space centre, plus the translation.
            glm::vec3 c{
                m[0][0] * mesh->centre.x + m[1][0] * mesh->centre.y + m[2][0] * mesh->centre.z + m[3][0],
                m[0][1] * mesh->centre.x + m[1][1] * mesh->centre.y + m[2][1] * mesh->centre.z + m[3][1],
                m[0][2] * mesh->centre.x + m[1][2] * mesh->centre.y + m[2][2] * mesh->centre.z + m[3][2]};
            // The longest basis column is the largest axis scale, and the radius grows by it so
            // that a mesh scaled unevenly stays enclosed. Scales of 1, 3 and 2 give s2 = 9 and
            // three times the radius.
            float s2 = 0;
            for (int col = 0; col < 3; ++col)
                s2 = std::max(s2, m[col][0] * m[col][0] + m[col][1] * m[col][1] + m[col][2] * m[col][2]);
            float r = mesh->radius * std::sqrt(s2);
            b.maxRadius = std::max(b.maxRadius, r);
            if (view.Sphere(c, r)) b.visible.push_back(i);
            // Tested apart from the view, because an object off screen can still throw its shadow
            // into the picture. Transparent materials cast none.
            if (light && mat->castShadows && !mat->transparent && light->Sphere(c, r)) {
                // The radius goes along unscaled, which is right only while lightView rotates and
                // moves without scaling.
                glm::vec3 lc = glm::vec3(lightView * glm::vec4(c, 1.0f));
                b.casters.push_back(i);
                b.casterSpheres.emplace_back(lc, r);
                casterBounds.AddInLightView(lc, r);
            }
        }
        // From here on every batch has at least one live instance, though perhaps none that is
        // visible or casting; the passes check for that.
        batches.resize(used);
    }

    void WriteInstance(const RenderInstance& inst) {
        float* dst = instanceData.data() + instanceData.size();
        instanceData.resize(instanceData.size() + kInstanceFloats);
        // Taken after the resize, which may have moved the storage.
        dst = instanceData.data() + instanceData.size() - kInstanceFloats;
        std::memcpy(dst, &inst.model.m[0][0], 16 * sizeof(float));
        const Color& t = inst.tint;
        const Color& a = inst.additive;
        float extra[8] = {t.r, t.g, t.b, t.a, a.r, a.g, a.b, a.a};
        std::memcpy(dst + 16, extra, sizeof(extra));
    }

    // Lays out the instances of all batches in one buffer and records the offsets that DrawBatch
    // and DrawCasters bind later. It has to run after PlanShadowPass, which fills restingDraw and
    // movingDraw, and before the first draw. An instance that is both seen and redrawn as a caster
    // is written more than once.
    void UploadInstances(const RenderList& list, Vector3 camPos) {
        instanceData.clear();
        size_t count = 0;
        for (Batch& b : batches) {
            if (b.material->transparent) {
                // Back to front within the batch; the batch itself sorts by its farthest member.
                auto dist = [&](uint32_t i) {
                    // Measures to the model's translation, not to the centre of its bounds. The
                    // square is enough for ordering.
                    const auto& m = list.instances[i].model.m;
                    Vector3 p{m[3][0], m[3][1], m[3][2]};
                    return (p - camPos).SqrMagnitude();
                };
                std::sort(b.visible.begin(), b.visible.end(),
                          [&](uint32_t x, uint32_t y) { return dist(x) > dist(y); });
                // After the sort the first index is the farthest member.
                b.sortDistance = b.visible.empty() ? 0 : dist(b.visible.front());
            }
            b.visibleOffset = count;
            for (uint32_t i : b.visible) WriteInstance(list.instances[i]);
            count += b.visible.size();
            b.casterOffset = count;
            for (uint32_t i : b.restingDraw) WriteInstance(list.instances[i]);
            count += b.restingDraw.size();
            b.movingOffset = count;
            for (uint32_t i : b.movingDraw) WriteInstance(list.instances[i]);
            count += b.movingDraw.size();
        }
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        size_t bytes = instanceData.size() * sizeof(float);
        if (bytes > instanceCapacity) {
            // At least doubles, so that slow growth does not reallocate each frame: from 1000
            // bytes, a need of 1200 gives 2000 and a need of 5000 gives 5000.
            instanceCapacity = std::max(bytes, instanceCapacity * 2);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity), nullptr, GL_STREAM_DRAW);
        } else {
            // Orphan the old storage so the driver need not wait for last frame's draws.
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity), nullptr, GL_STREAM_DRAW);
        }
        // Fills the used part only. The rest of the new storage is undefined, and no batch offset
        // points into it.
        if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instanceData.data());
    }

    // Plans what of the two shadow maps this frame redraws (see gfx::ShadowPlanner) and fills each
    // batch's restingDraw and movingDraw with the casters to draw into each. Returns false when
    // both maps are kept as they are.
    bool PlanShadowPass(const RenderList& list, const gfx::ShadowVolume& fitted, const glm::mat4& lookupVP,
                        float texelWorld, gfx::ShadowPlan& plan) {
        // One set for each batch that has casters, in batch order. The second loop counts the same
        // way to pair the sets with their batches again.
        size_t sets = 0;
        for (const Batch& b : batches) {
            if (b.casters.empty()) continue;
            if (casterSets.size() <= sets) casterSets.emplace_back();
            gfx::ShadowCasterSet& set = casterSets[sets++];
            set.batch = b.key;
            set.mesh = list.instances[b.casters.front()].mesh.value;
            set.doubleSided = b.material->doubleSided;
            // An upper limit for the distance of a vertex from the mesh's own origin: a centre 3
            // away and a radius of 2 give 5.
            set.reach = b.mesh->radius + b.mesh->centre.Magnitude();
            set.casters.resize(b.casters.size());
            for (size_t k = 0; k < b.casters.size(); ++k) {
                // CollectBatches pushes a caster and its sphere together, so k indexes both
                // vectors.
                const glm::vec4& sphere = b.casterSpheres[k];
                set.casters[k] = {list.instances[b.casters[k]].model,
                                  fitted.Footprint(glm::vec3(sphere), sphere.w)};
            }
        }
        casterSets.resize(sets);
        // If the lookup matrix or the map size changes, each stored texel stands for another place
        // in the world, so both go to the planner along with the casters.
        float key[17];
        std::memcpy(key, glm::value_ptr(lookupVP), 16 * sizeof(float));
        key[16] = static_cast<float>(shadowMap.Size());
        // A quarter of a texel: too little to see, well inside the depth bias.
        plan = shadowPlanner.Plan(casterSets, key, texelWorld * 0.25f);
        // The draw lists stay empty in this case, so UploadInstances writes no caster instances.
        if (!plan.RedrawsResting() && !plan.RedrawsMap()) return false;
        // The plan is asked about the planner's held casters, not about casterSets. This relies on
        // held[k] belonging to the k-th batch with casters and listing them in the same order.
        const std::vector<gfx::ShadowCasterSet>& held = shadowPlanner.Held();
        size_t k = 0;
        for (Batch& b : batches) {
            if (b.casters.empty()) continue;
            const gfx::ShadowCasterSet& set = held[k++];
            for (size_t c = 0; c < b.casters.size(); ++c) {
                if (plan.DrawsResting(set.casters[c])) b.restingDraw.push_back(b.casters[c]);
                if (plan.DrawsMoving(set.casters[c])) b.movingDraw.push_back(b.casters[c]);
            }
        }
        return true;
    }

    // Redraws the resting map where planned, copies it into the looked-up map where that is
    // planned and draws the moving casters over the copy: both maps as a single pass over every
    // caster would draw them, within the corner square of `texels`.
    void ShadowPass(const glm::mat4& lightVP, int texels, const gfx::ShadowPlan& plan) {
        // Sets the state the pass depends on itself, since it runs before Render sets up the
        // scene's.
        glDepthMask(GL_TRUE);
        glDepthFunc(GL_LESS);
        glDisable(GL_BLEND);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depths away from the light, more so on steep slopes, so that lit
        // surfaces do not shadow themselves.
        glPolygonOffset(1.5f, 3.0f);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        shadow.Use();
        glUniformMatrix4fv(shadow.Location("uLightViewProj"), 1, GL_FALSE, glm::value_ptr(lightVP));
        // The resting map goes first, because the copy below takes its texels from it.
        if (plan.RedrawsResting()) {
            if (plan.wholeResting)
                restingMap.BeginPass(texels);
            else
                restingMap.BeginPartialPass(texels, plan.resting);
            DrawCasters(&Batch::restingDraw, &Batch::casterOffset);
        }
        if (plan.RedrawsMap()) {
            // A null region stands for the whole map. Copy and overlay must get the same region:
            // the copy wipes the moving casters' old depths there, and the overlay draws them at
            // their new places.
            shadowMap.CopyFrom(restingMap, plan.wholeMap ? nullptr : &plan.map);
            shadowMap.BeginOverlay(texels, plan.wholeMap ? nullptr : &plan.map);
            DrawCasters(&Batch::movingDraw, &Batch::movingOffset);
        }
        shadowMap.EndPass();
        // The colour mask applies to glClear too, so leaving it off would keep Render from
        // clearing the scene's colour.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    // The two member pointers choose a list and the offset of that same list, so they must be
    // passed as a matching pair: restingDraw with casterOffset, movingDraw with movingOffset.
    void DrawCasters(std::vector<uint32_t> Batch::*draw, size_t Batch::*offset) {
        glEnable(GL_DEPTH_TEST);
        glCullFace(GL_BACK);
        glFrontFace(GL_CW);
        for (Batch& b : batches) {
            const std::vector<uint32_t>& casters = b.*draw;
            if (casters.empty()) continue;
            // Closed meshes only need their light-facing side in the map; open ones need both.
            if (b.material->doubleSided)
                glDisable(GL_CULL_FACE);
            else
                glEnable(GL_CULL_FACE);
            glBindVertexArray(b.mesh->vao);
            BindInstances(b.*offset);
            Draw(GL_TRIANGLES, b.mesh->indexCount, static_cast<GLsizei>(casters.size()), true);
            // Added up over both maps, so a caster drawn into each of them in one frame counts
            // twice.
            stats.shadowCasters += static_cast<int>(casters.size());
        }
    }

    // Chooses this frame's lit and matte programs and sets their per-frame uniforms.
    void BeginLitPass(const RenderList& list, const glm::mat4& viewProj, const glm::mat4& lightVP,
                      bool shadowsOn, float texelWorld) {
        // Comes first because an empty pointOrder selects the programs without lights, and
        // SetPointLights reads it for each program.
        CollectPointLights(list);
        // Both are indices into litVariants, not counts: taps 2 is the program with four taps.
        // With a point light and soft shadows, the shaded entry is litVariants[surface][1][2].
        int points = pointOrder.empty() ? 0 : 1, taps = shadowsOn ? (settings.softShadows ? 2 : 1) : 0;
        // Uniform values belong to a program, so each program that a batch might pick needs its
        // own copy of the frame's values.
        for (int surface = 0; surface < kSurfaces; ++surface) {
            shaded[surface] = &litVariants[surface][points][taps];
            unshadowed[surface] = &litVariants[surface][points][0];
            SetFrameUniforms(*shaded[surface], list, viewProj, lightVP, texelWorld);
            // With shadows off `taps` is 0 and both pointers name the same program, so a second
            // upload would repeat the first.
            if (shadowsOn) SetFrameUniforms(*unshadowed[surface], list, viewProj, lightVP, texelWorld);
        }
        bound = shaded[kChecker];
        if (shadowsOn) {
            // The shadow map sits on unit 1. Unit 0 has to be active again afterwards, since
            // DrawBatch binds the material's texture to whichever unit is active.
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, shadowMap.Texture());
            glActiveTexture(GL_TEXTURE0);
        }
    }

    void SetFrameUniforms(gfx::ShaderProgram& p, const RenderList& list, const glm::mat4& viewProj,
                          const glm::mat4& lightVP, float texelWorld) {
        // glUniform* writes to the program in use, so this has to precede the uploads.
        p.Use();
        glUniformMatrix4fv(p.Location("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniformMatrix4fv(p.Location("uLightViewProj"), 1, GL_FALSE, glm::value_ptr(lightVP));
        // Given in texels, so a coarser map gets a proportionally larger offset. The margin Render
        // adds to a shadow's reach has to cover it.
        glUniform1f(p.Location("uShadowNormalOffset"), texelWorld * 1.5f);
        glUniform1i(p.Location("uTexture"), 0);
        glUniform1i(p.Location("uShadowMap"), 1);
        // The list stores the direction the light travels in, while the program is given the
        // direction towards it. A zero direction counts as light from straight above, the same
        // fallback Render uses for the sky.
        Vector3 toLight = (-list.light.direction).Normalized();
        if (toLight.SqrMagnitude() == 0) toLight = Vector3::Up();
        glUniform3f(p.Location("uLightDir"), toLight.x, toLight.y, toLight.z);
        const Color& lc = list.light.color;
        // A negative intensity counts as zero, so a light cannot darken the scene.
        float li = std::max(list.light.intensity, 0.0f);
        glUniform3f(p.Location("uLightColor"), lc.r * li, lc.g * li, lc.b * li);
        const AmbientLight& a = list.ambient;
        glUniform3f(p.Location("uAmbientSky"), a.sky.r * a.intensity, a.sky.g * a.intensity,
                    a.sky.b * a.intensity);
        glUniform3f(p.Location("uAmbientGround"), a.ground.r * a.intensity, a.ground.g * a.intensity,
                    a.ground.b * a.intensity);
        const Vector3& cp = list.camera.position;
        glUniform3f(p.Location("uCameraPos"), cp.x, cp.y, cp.z);
        // At least 1, which avoids a division by zero when there is no shadow map.
        float size = static_cast<float>(std::max(shadowMap.Size(), 1));
        glUniform2f(p.Location("uShadowParams"), std::clamp(list.light.shadowStrength, 0.0f, 1.0f),
                    1.0f / size);
        // Shadows fade out over the last fifth of their distance.
        float shadowDistance = std::max(std::min(list.light.shadowDistance, list.camera.farClip), 1.0f);
        // Start of the fade and one over its length. A distance of 50 gives 40 and 1 / 10 = 0.1.
        // The lower limit of 1 above keeps the divisor from reaching zero.
        glUniform2f(p.Location("uShadowFade"), shadowDistance * 0.8f, 1.0f / (shadowDistance * 0.2f));
        SetPointLights(p, list);
        bool fog = list.fog.enabled && settings.fog;
        // Start and one over the length: fog from 20 to 120 gives 0.01. The lower limit covers an
        // end at or before the start, and a factor of 0 is how fog is turned off.
        glUniform2f(p.Location("uFog"), list.fog.start,
                    fog ? 1.0f / std::max(list.fog.end - list.fog.start, 0.001f) : 0.0f);
        glUniform3f(p.Location("uFogColor"), list.fog.color.r, list.fog.color.g, list.fog.color.b);
    }

    // The nearest kMaxPointLights lights that reach the view's neighbourhood, into pointOrder.
    void CollectPointLights(const RenderList& list) {
        pointOrder.clear();
        for (uint32_t i = 0; i < list.pointLights.size(); ++i) {
            const PointLight& l = list.pointLights[i];
            if (l.intensity > 0 && l.range > 0) pointOrder.push_back(i);
        }
        // Distance to the edge of the light's range, negative when the camera is inside it. A
        // light 30 away with range 25 scores 5 and beats one 10 away with range 2, which scores 8.
        auto dist = [&](uint32_t i) {
            const PointLight& l = list.pointLights[i];
            return Vector3::Distance(l.position, list.camera.position) - l.range;
        };
        // A list that fits keeps its own order; a longer one is sorted only as far as the lights
        // that stay.
        if (pointOrder.size() > static_cast<size_t>(kMaxPointLights)) {
            std::partial_sort(pointOrder.begin(), pointOrder.begin() + kMaxPointLights, pointOrder.end(),
                              [&](uint32_t a, uint32_t b) { return dist(a) < dist(b); });
            pointOrder.resize(kMaxPointLights);
        }
    }

    void SetPointLights(gfx::ShaderProgram& p, const RenderList& list) {
        float pos[kMaxPointLights * 4] = {}, col[kMaxPointLights * 3] = {};
        for (size_t k = 0; k < pointOrder.size(); ++k) {
            const PointLight& l = list.pointLights[pointOrder[k]];
            pos[k * 4 + 0] = l.position.x, pos[k * 4 + 1] = l.position.y, pos[k * 4 + 2] = l.position.z;
            pos[k * 4 + 3] = l.range;
            col[k * 3 + 0] = l.color.r * l.intensity, col[k * 3 + 1] = l.color.g * l.intensity;
            col[k * 3 + 2] = l.color.b * l.intensity;
        }
        GLsizei n = static_cast<GLsizei>(pointOrder.size());
        glUniform1i(p.Location("uPointCount"), n);
        // Without lights the programs in use were built with POINT_LIGHTS 0, so there are no
        // arrays to fill.
        if (n > 0) {
            glUniform4fv(p.Location("uPointPos"), n, pos);
            glUniform3fv(p.Location("uPointColor"), n, col);
        }
        // Assigned, not added: this runs for several programs in each lit pass, and a frame can
        // have two such passes.
        stats.pointLights = static_cast<int>(n);
    }

    // `shadowed` false draws with this frame's program without shadow lookups; `count` false leaves
    // the statistics alone (a further scissored part of a batch already counted).
    void DrawBatch(Batch& b, bool shadowed = true, bool count = true) {
        const Material& m = *b.material;
        TextureRecord* tex = textures.Get(SlotId::Unpack(m.texture.value));
        // A material without a live texture samples a single white texel, which leaves a colour
        // multiplied with it unchanged.
        glBindTexture(GL_TEXTURE_2D, tex ? tex->texture : whiteTexture);
        // A highlight this faint (the floors) is not seen; double-sided faces need the per-pixel side.
        bool useMatte = m.glossiness < kMatteGlossiness && !m.doubleSided;
        // An unlit material keeps sampling its image even when the texture has a pattern. Without
        // cells, or without a live texture, a matte material takes the plain matte program.
        bool checker = useMatte && !m.unlit && tex && tex->checker.cells > 0;
        int surface = checker ? kChecker : (useMatte ? kMatte : kShaded);
        gfx::ShaderProgram& p = shadowed ? *shaded[surface] : *unshadowed[surface];
        if (&p != bound) {
            p.Use();
            bound = &p;
        }
        glUniform4f(p.Location("uColor"), m.color.r, m.color.g, m.color.b, m.color.a);
        // Emission and additive colour are summed here and share one uniform.
        glUniform3f(p.Location("uAdditive"), m.additiveColor.r + m.emissionColor.r,
                    m.additiveColor.g + m.emissionColor.g, m.additiveColor.b + m.emissionColor.b);
        glUniform4f(p.Location("uUvTransform"), m.textureScale.x, m.textureScale.y, m.textureOffset.x,
                    m.textureOffset.y);
        float gloss = std::clamp(m.glossiness, 0.0f, 1.0f);
        // Both values rise with the clamped glossiness: 0.5 gives 8 + 44 = 52 and 0.3.
        glUniform2f(p.Location("uGloss"), 8.0f + 88.0f * gloss, gloss * 0.6f);
        glUniform1f(p.Location("uUnlit"), m.unlit ? 1.0f : 0.0f);
        if (checker) {
            const CheckerPattern& c = tex->checker;
            glUniform1f(p.Location("uCheckerCells"), static_cast<float>(c.cells));
            glUniform3f(p.Location("uCheckerLight"), c.light.r, c.light.g, c.light.b);
            glUniform3f(p.Location("uCheckerDark"), c.dark.r, c.dark.g, c.dark.b);
        }
        // Set for each batch, because the one before may have left culling the other way.
        if (m.doubleSided)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        glBindVertexArray(b.mesh->vao);
        BindInstances(b.visibleOffset);
        Draw(GL_TRIANGLES, b.mesh->indexCount, static_cast<GLsizei>(b.visible.size()), false);
        // Draw has already counted the draw call at this point, so each extra band shows in
        // drawCalls, while batches, instances and triangles are counted once.
        if (!count) return;
        ++stats.batches;
        stats.instances += static_cast<int>(b.visible.size());
        stats.triangles +=
            static_cast<long long>(b.mesh->indexCount / 3) * static_cast<long long>(b.visible.size());
    }

    // A large receiver drawn alone: shadow lookups inside the screen rectangle the shadow map can
    // darken (`reach`), the cheaper unshadowed program in up to four scissored bands around it.
    void DrawReceiver(Batch& b, const gfx::ScreenRect& reach, int width, int height) {
        // When the rectangle covers the whole view, or below when it is empty, one draw is enough;
        // otherwise the split takes up to five.
        if (reach.Covers(width, height)) {
            DrawBatch(b);
            return;
        }
        if (reach.Empty()) {
            DrawBatch(b, false);
            return;
        }
        // Bottom, top, left and right bands. In an 800x600 view with a reach of 300x250 at (200,
        // 100), they are 800x100 at the bottom, 800x250 from y = 350, 200x250 on the left and
        // 300x250 from x = 500. As long as the reach lies inside the view, bands and reach tile it
        // without overlap, so no pixel is shaded by two of them.
        const int top = reach.y + reach.h, right = reach.x + reach.w;
        const gfx::ScreenRect bands[4] = {{0, 0, width, reach.y},
                                          {0, top, width, height - top},
                                          {0, reach.y, reach.x, reach.h},
                                          {right, reach.y, width - right, reach.h}};
        glEnable(GL_SCISSOR_TEST);
        glScissor(reach.x, reach.y, reach.w, reach.h);
        DrawBatch(b);
        for (const gfx::ScreenRect& band : bands) {
            // A reach that touches an edge of the view leaves no band on that side.
            if (band.Empty()) continue;
            glScissor(band.x, band.y, band.w, band.h);
            DrawBatch(b, false, false);
        }
        // The scissor also clips later draws and clears, so it must not stay on.
        glDisable(GL_SCISSOR_TEST);
    }

    // Streams sprite vertices [first, end) and draws them with the given shape and blending.
    void DrawSprites(size_t first, float shape, bool additive) {
        // Takes everything from `first` to the end of spriteData. The upload goes to the start of
        // the buffer, so the draw begins at vertex 0 whatever `first` is.
        size_t count = spriteData.size() - first;
        if (count == 0) return;
        glBindVertexArray(spriteVao);
        glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer);
        size_t bytes = count * sizeof(gfx::SpriteVertex);
        if (bytes > spriteCapacity) spriteCapacity = std::max(bytes, spriteCapacity * 2);
        // New storage for each call, so the upload need not wait for an earlier draw that still
        // reads the old one.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(spriteCapacity), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), spriteData.data() + first);
        glUniform1f(sprite.Location("uShape"), shape);
        // Additive sprites keep all of the colour behind them and add to it; the others cover it
        // in proportion to their alpha.
        glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        Draw(GL_TRIANGLES, static_cast<GLsizei>(count), 0, false);
    }

    void BeginSprites(const glm::mat4& viewProj) {
        sprite.Use();
        glUniformMatrix4fv(sprite.Location("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
        // The first component switches soft edges, off here. When DrawParticles turns them on, it
        // puts the near and far clip distances and the fade distance into the other three. It has
        // to be reset each time, since a uniform keeps its value from the last frame.
        glUniform4f(sprite.Location("uSoft"), 0, 1, 2, 1);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
    }

    void DrawDecalsAndLines(const RenderList& list, const glm::mat4& viewProj) {
        // Leaves before touching any GL state when there is nothing to draw.
        if (list.decals.empty() && list.projectedDecals.empty() && list.lines.empty()) return;
        BeginSprites(viewProj);
        spriteData.clear();
        if (!list.decals.empty() || !list.projectedDecals.empty()) {
            for (const Decal& d : list.decals) gfx::SpriteBuilder::AppendDecal(spriteData, d);
            gfx::SpriteBuilder::AppendDecalTriangles(spriteData, list.projectedDecals);
            // Decals lie on surfaces that are already drawn, so they leave the depth as it is.
            glDepthMask(GL_FALSE);
            glEnable(GL_POLYGON_OFFSET_FILL);
            // The negative offset pulls decals towards the viewer. Without it they would have the
            // depth of the surface they lie on and fail or flicker under GL_LESS.
            glPolygonOffset(-1.0f, -4.0f);
            DrawSprites(0, 2.0f, false);
            glDisable(GL_POLYGON_OFFSET_FILL);
            glDepthMask(GL_TRUE);
        }
        // Lines follow the decals in the same vector and are drawn from here on, without the
        // offset and with depth writes on. With no lines the count is 0 and DrawSprites returns.
        size_t first = spriteData.size();
        for (const LineStrip& l : list.lines)
            gfx::SpriteBuilder::AppendLine(spriteData, l, list.camera.position);
        DrawSprites(first, 0.0f, false);
        glDisable(GL_BLEND);
    }

    void DrawParticles(const RenderList& list, const glm::mat4& viewProj, unsigned framebuffer, int width,
                       int height) {
        if (list.particles.empty()) return;
        // The depth copy is only made for a frame that has particles asking for soft edges.
        bool wantSoft = std::any_of(list.particles.begin(), list.particles.end(),
                                    [](const BillboardParticle& p) { return p.soft; });
        // The order of the conditions keeps the copy from being made when the setting or the
        // particles do not ask for it. If the copy fails, the particles are drawn with hard edges.
        bool soft = settings.softParticles && wantSoft && depthCopy.Copy(framebuffer, width, height);
        // The camera's right and up axes in world space, shared by all particles so that their
        // quads face the view.
        Quaternion q = list.camera.rotation.Normalized();
        Vector3 right = q * Vector3::Right(), up = q * Vector3::Up(), camPos = list.camera.position;
        order.clear();
        for (uint32_t i = 0; i < list.particles.size(); ++i)
            if (!list.particles[i].additive) order.push_back(i);
        auto dist = [&](uint32_t i) { return (list.particles[i].position - camPos).SqrMagnitude(); };
        // Far to near, because ordinary blending depends on the order.
        std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return dist(a) > dist(b); });
        // Splits `order`: alpha-blended particles before this index, additive ones from it on. The
        // additive ones stay unsorted, as adding colours gives the same sum in any order.
        size_t alphaCount = order.size();
        for (uint32_t i = 0; i < list.particles.size(); ++i)
            if (list.particles[i].additive) order.push_back(i);
        BeginSprites(viewProj);
        if (soft) {
            const CameraView& cam = list.camera;
            glActiveTexture(GL_TEXTURE2);
            glBindTexture(GL_TEXTURE_2D, depthCopy.Texture());
            // Back to unit 0, where material textures are bound.
            glActiveTexture(GL_TEXTURE0);
            glUniform1i(sprite.Location("uDepth"), 2);
            glUniform4f(sprite.Location("uSoft"), 1, cam.nearClip, cam.farClip, kSoftParticleFade);
            glUniform2f(sprite.Location("uInvViewport"), 1.0f / static_cast<float>(std::max(width, 1)),
                        1.0f / static_cast<float>(std::max(height, 1)));
        }
        // Particles are tested against the scene's depth but do not write it, so near ones do not
        // cut holes into those drawn later.
        glDepthMask(GL_FALSE);
        spriteData.clear();
        for (size_t k = 0; k < alphaCount; ++k)
            gfx::SpriteBuilder::AppendParticle(spriteData, list.particles[order[k]], right, up);
        DrawSprites(0, 1.0f, false);
        size_t first = spriteData.size();
        for (size_t k = alphaCount; k < order.size(); ++k)
            gfx::SpriteBuilder::AppendParticle(spriteData, list.particles[order[k]], right, up);
        // A second draw, since the blend function differs from that of the alpha-blended
        // particles.
        DrawSprites(first, 1.0f, true);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
};

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
Renderer::~Renderer() = default;

// Returns null when a program fails to build. All 3 * 2 * 3 = 18 lit programs are built here, so a
// later change of settings or lights compiles none of them.
std::unique_ptr<Renderer> Renderer::Create(const GlContextInfo& context) {
    auto impl = std::make_unique<Impl>();
    impl->es = context.es;
    // Has to be known before SetSettings runs at the end, which reads it to turn multisampling
    // off.
    impl->software = IsSoftwareRasterizer(context.renderer);
    bool ok = true;
    for (int points = 0; points < 2 && ok; ++points) {
        for (int taps = 0; taps < 3 && ok; ++taps) {
            const int shadowTaps[3] = {0, 1, 4};
            // The number in the name is the index, not the tap count: points 1, taps 2 and the
            // matte surface give "lit-points-taps2-matte", built with SHADOW_TAPS 4.
            std::string name =
                std::string("lit") + (points ? "-points" : "") + "-taps" + std::to_string(taps);
            std::string defines = "#define SHADOW_TAPS " + std::to_string(shadowTaps[taps]) +
                                  "\n#define POINT_LIGHTS " + std::to_string(points) + "\n";
            const char* surfaces[kSurfaces][2] = {{"", "#define MATTE 0\n#define CHECKER 0\n"},
                                                  {"-matte", "#define MATTE 1\n#define CHECKER 0\n"},
                                                  {"-checker", "#define MATTE 1\n#define CHECKER 1\n"}};
            for (int surface = 0; surface < kSurfaces && ok; ++surface)
                ok = impl->litVariants[surface][points][taps].Build(
                    (name + surfaces[surface][0]).c_str(), gfx::kLitVertex, gfx::kLitFragment, context.es,
                    (defines + surfaces[surface][1]).c_str());
        }
    }
    ok = ok && impl->shadow.Build("shadow", gfx::kShadowVertex, gfx::kShadowFragment, context.es) &&
         impl->sky.Init(context.es) &&
         impl->sprite.Build("sprite", gfx::kSpriteVertex, gfx::kSpriteFragment, context.es);
    if (!ok) {
        std::fprintf(stderr, "Renderer: shader setup failed\n");
        return nullptr;
    }
    Impl& r = *impl;
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &r.whiteTexture);
    glBindTexture(GL_TEXTURE_2D, r.whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps. This texture has a single level and would be
    // incomplete with it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenBuffers(1, &r.instanceBuffer);
    glGenVertexArrays(1, &r.spriteVao);
    glGenBuffers(1, &r.spriteBuffer);
    glBindVertexArray(r.spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, r.spriteBuffer);
    // The offsets below expect SpriteVertex to begin with 3, 2 and 4 floats without gaps; change
    // them together with the struct.
    const GLsizei stride = sizeof(gfx::SpriteVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(5 * sizeof(float)));
    glBindVertexArray(0);
    std::unique_ptr<Renderer> renderer(new Renderer(std::move(impl)));
    // Even the defaults go through SetSettings, because that is where the shadow maps get their
    // size.
    renderer->SetSettings({});
    return renderer;
}

// Packs the mesh into one interleaved vertex buffer and records its bounds and a ready vertex
// array. Empty or inconsistent data is reported and yields a default id.
MeshId Renderer::CreateMesh(const MeshData& in) {
    if (in.positions.empty() || in.indices.empty() || !in.IsValid()) {
        std::fprintf(stderr,
                     "Renderer: CreateMesh got empty or inconsistent data (%zu vertices, %zu indices)\n",
                     in.positions.size(), in.indices.size());
        return {};
    }
    // Holds a copy when normals have to be computed, so the caller's data stays untouched. `src`
    // may point to it, so it has to live until the uploads are done.
    MeshData computed;
    const MeshData* src = &in;
    if (in.normals.empty()) {
        computed = in;
        computed.RecalculateNormals();
        src = &computed;
    }
    std::vector<float> verts;
    // Eight floats for each vertex: position, normal, texture coordinate.
    verts.reserve(src->positions.size() * 8);
    for (size_t i = 0; i < src->positions.size(); ++i) {
        const Vector3& p = src->positions[i];
        const Vector3& n = src->normals[i];
        Vector2 uv = src->uvs.empty() ? Vector2{} : src->uvs[i];
        verts.insert(verts.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    }
    MeshRecord m;
    Vector3 lo, hi;
    src->GetBounds(lo, hi);
    m.centre = (lo + hi) * 0.5f;
    m.lo = {lo.x, lo.y, lo.z};
    m.hi = {hi.x, hi.y, hi.z};
    std::vector<glm::vec3> positions;
    positions.reserve(src->positions.size());
    for (const Vector3& p : src->positions) positions.emplace_back(p.x, p.y, p.z);
    m.fill = gfx::ClassifyBoxFill(positions.data(), src->indices.data(), src->indices.size(), m.lo, m.hi,
                                  m.frontAxis);
    // Measured to the vertices and not to the box corners, which is tighter for round shapes: a
    // ball of radius 1 gets 1 instead of about 1.73.
    for (const Vector3& p : src->positions) m.radius = std::max(m.radius, Vector3::Distance(p, m.centre));
    m.indexCount = static_cast<GLsizei>(src->indices.size());
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ebo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(float)), verts.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    // The vertex array remembers this binding, so it must be made while that array is bound. Draw
    // relies on it and names no index buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(src->indices.size() * sizeof(uint32_t)),
                 src->indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, impl_->instanceBuffer);
    // The vertex array also stores which attributes are enabled and their divisors, so
    // BindInstances has nothing but the pointers to move.
    for (GLuint i = 0; i < 6; ++i) {
        glEnableVertexAttribArray(kInstanceAttrib + i);
        glVertexAttribPointer(kInstanceAttrib + i, 4, GL_FLOAT, GL_FALSE, kInstanceFloats * sizeof(float),
                              reinterpret_cast<const void*>(i * 4 * sizeof(float)));
        // Advances once for each instance instead of each vertex.
        glVertexAttribDivisor(kInstanceAttrib + i, 1);
    }
    // Unbound so that later buffer calls cannot change this mesh's vertex array.
    glBindVertexArray(0);
    return {impl_->meshes.Insert(m).Packed()};
}

// Does nothing for an id that no longer resolves. Instances that still name the mesh are skipped
// by CollectBatches.
void Renderer::DestroyMesh(MeshId id) {
    std::optional<MeshRecord> old = impl_->meshes.Erase(SlotId::Unpack(id.value));
    if (!old) return;
    MeshRecord& m = *old;
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ebo);
}

// Uploads the image as RGBA8 with the requested filtering and wrapping. An invalid image is
// reported and yields a default id.
TextureId Renderer::CreateTexture(const ImageData& image, const TextureOptions& options) {
    if (!image.IsValid()) {
        std::fprintf(stderr, "Renderer: CreateTexture got an invalid %dx%d image\n", image.width,
                     image.height);
        return {};
    }
    TextureRecord t;
    t.checker = options.checker;
    glGenTextures(1, &t.texture);
    glBindTexture(GL_TEXTURE_2D, t.texture);
    // Rows are read as tightly packed, without padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // A minifying filter that uses mip levels makes a texture without them incomplete, so without
    // mipmaps the magnifying filter serves both ways.
    GLint mag = options.smooth ? GL_LINEAR : GL_NEAREST;
    GLint min =
        options.mipmaps
            ? (options.smooth ? (options.trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST)
                              : GL_NEAREST_MIPMAP_NEAREST)
            : mag;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return {impl_->textures.Insert(t).Packed()};
}

// Returns 0, GL's name for no texture, when the id does not resolve. The renderer still owns the
// name, so callers must not delete it.
unsigned Renderer::GlTextureName(TextureId id) {
    TextureRecord* t = impl_->textures.Get(SlotId::Unpack(id.value));
    return t ? t->texture : 0;
}

// A material that still names the texture is drawn with the white one once the id no longer
// resolves.
void Renderer::DestroyTexture(TextureId id) {
    if (std::optional<TextureRecord> t = impl_->textures.Erase(SlotId::Unpack(id.value)))
        glDeleteTextures(1, &t->texture);
}

MaterialId Renderer::CreateMaterial(const Material& material) {
    return {impl_->materials.Insert(material).Packed()};
}

// Changes made through the pointer show in the next Render, which reads the same stored material.
Material* Renderer::GetMaterial(MaterialId id) {
    return impl_->materials.Get(SlotId::Unpack(id.value));
}

void Renderer::DestroyMaterial(MaterialId id) {
    impl_->materials.Erase(SlotId::Unpack(id.value));
}

// Clamps the wishes to what the renderer supports, stores them and resizes the shadow maps.
void Renderer::SetSettings(const RenderSettings& s) {
    RenderSettings c = s;
    // The finite test comes first because clamp lets a NaN through.
    c.renderScale = std::clamp(std::isfinite(c.renderScale) ? c.renderScale : 1.0f, 0.25f, 2.0f);
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Rounds down to 8, 4 or 2 and then to the driver's limit: 6 gives 4, and 8 with a limit of 4
    // gives 4.
    c.msaaSamples =
        c.msaaSamples <= 1 ? 0 : std::min(c.msaaSamples >= 8 ? 8 : (c.msaaSamples >= 4 ? 4 : 2), maxSamples);
    // Also catches a driver limit of 1 or less, which would mean no multisampling.
    if (c.msaaSamples <= 1 || impl_->software) c.msaaSamples = 0;
    if (c.shadowResolution > 0) {
        // Rounds up to a power of two within the limits: 100 gives 512, 1500 gives 2048 and 9000
        // gives 4096.
        int p = 512;
        while (p < 4096 && p < c.shadowResolution) p *= 2;
        c.shadowResolution = p;
    } else {
        c.shadowResolution = 0;
    }
    impl_->settings = c;
    // Compared before the resize below, after which the sizes would agree. The last fit belongs to
    // the old resolution and must not be held on to.
    if (impl_->shadowMap.Size() != c.shadowResolution) impl_->lastFit = {};
    // Both maps or neither.
    if (!impl_->shadowMap.Resize(c.shadowResolution) || !impl_->restingMap.Resize(c.shadowResolution)) {
        // Render looks at the size of shadowMap and not at the setting, so a failed allocation
        // turns shadows off.
        impl_->shadowMap.Resize(0);
        impl_->restingMap.Resize(0);
    }
    impl_->shadowPlanner.Reset();  // a new map starts empty
}

const RenderSettings& Renderer::Settings() const {
    return impl_->settings;
}

// The reference stays the same, but the next Render starts its numbers over.
const RenderStats& Renderer::Stats() const {
    return impl_->stats;
}

void Renderer::Render(const RenderList& list) {
    Impl& r = *impl_;
    r.stats = {};
    const CameraView& cam = list.camera;
    // At least one pixel each way, so a viewport of size zero causes no empty targets or divisions
    // by zero.
    int outW = std::max(cam.viewportWidth, 1), outH = std::max(cam.viewportHeight, 1);
    glm::mat4 viewProj = ToGlm(CameraViewProjectionMatrix(cam));
    bool shadowsOn = list.light.shadows && r.shadowMap.Size() > 0 && list.light.intensity > 0;
    float texelWorld = 0;
    glm::mat4 lightVP(1.0f);
    gfx::ShadowVolume shadowVolume;
    if (shadowsOn) shadowVolume = gfx::ViewShadowVolume(cam, list.light.direction, list.light.shadowDistance);
    // Without shadows the light frustum is just a filler built from the identity; the null pointer
    // passed below keeps it from being used.
    Frustum viewFrustum(viewProj), lightFrustum(shadowsOn ? shadowVolume.ViewProjection() : glm::mat4(1.0f));
    gfx::CasterBounds casters;
    r.CollectBatches(list, viewFrustum, shadowsOn ? &lightFrustum : nullptr, shadowVolume.view, casters);
    glm::mat4 lookupVP(1.0f);
    int shadowTexels = 0;
    bool shadowPass = false;
    gfx::ShadowPlan shadowPlan;
    if (shadowsOn) {
        // While casters move the volume holds still (or grows with room to spare); once the map was
        // kept for a frame, the casters rest and the volume fits them tightly again.
        bool hold = r.shadowsMoving && r.lastFit.texels > 0;
        // Also sets texelWorld, which the shadow plan, the normal offset and the margin of the
        // shadow's reach are measured in.
        gfx::ShadowVolume fitted = gfx::FitShadowVolume(shadowVolume, casters, r.shadowMap.Size(), texelWorld,
                                                        hold ? &r.lastFit : nullptr);
        r.lastFit = fitted;
        // Two matrices for one volume: lightVP draws the casters into the corner square of
        // `texels`, and lookupVP finds them again in the full-size map.
        lightVP = fitted.ViewProjection();
        lookupVP = fitted.LookupMatrix(r.shadowMap.Size());
        shadowTexels = fitted.texels;
        shadowPass = r.PlanShadowPass(list, fitted, lookupVP, texelWorld, shadowPlan);
        // Read as `hold` in the next frame.
        r.shadowsMoving = shadowPass;
    }
    r.UploadInstances(list, cam.position);

    if (list.sky != SkyKind::Color) {
        Vector3 sun = (-list.light.direction).Normalized();
        r.stats.drawCalls += r.sky.Update(list.sky, sun.SqrMagnitude() > 0 ? sun : Vector3::Up());
    }
    // Comes before the scene's framebuffer and viewport are set, since the shadow maps are drawn
    // into their own.
    if (shadowPass) r.ShadowPass(lightVP, shadowTexels, shadowPlan);

    const RenderSettings& s = r.settings;
    // A 1280x720 output at scale 0.5 gives 640x360. The result never falls below one pixel.
    int sceneW = std::max(1, static_cast<int>(std::lround(outW * s.renderScale)));
    int sceneH = std::max(1, static_cast<int>(std::lround(outH * s.renderScale)));
    // The extra target is used only for multisampling or a differing size. If it cannot be set up,
    // the scene goes straight to the window at full size.
    bool offscreen = (s.msaaSamples > 0 || sceneW != outW || sceneH != outH) &&
                     r.target.Ensure(sceneW, sceneH, s.msaaSamples);
    if (offscreen) {
        r.target.Bind();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, outW, outH);
    }
    const Color& cc = list.clearColor;
    glClearColor(cc.r, cc.g, cc.b, 1.0f);
    // The depth mask applies to glClear as well; with writes off the old depth would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes wind outward-facing triangles clockwise on screen in this left-handed setup.
    glFrontFace(GL_CW);

    r.BeginLitPass(list, viewProj, lookupVP, shadowsOn, texelWorld);
    // Small things first and large ones (floors, walls) last, so that depth testing rejects most of
    // the hidden floor pixels before they are shaded.
    r.order.clear();
    for (uint32_t i = 0; i < r.batches.size(); ++i)
        if (!r.batches[i].material->transparent && !r.batches[i].visible.empty()) r.order.push_back(i);
    std::sort(r.order.begin(), r.order.end(),
              [&](uint32_t a, uint32_t b) { return r.batches[a].maxRadius < r.batches[b].maxRadius; });
    // Taken from the target really in use, because the scaled size does not apply when the target
    // could not be set up.
    const int viewW = offscreen ? sceneW : outW, viewH = offscreen ? sceneH : outH;
    const glm::vec3 camPos(cam.position.x, cam.position.y, cam.position.z);
    // The light-space box of the casters in the map, to bound where their shadows can fall: tighter
    // than the map's own box, which is rounded up in steps.
    glm::mat4 castersClip = lightVP;
    if (shadowsOn && !casters.Empty()) {
        // The overlap of the casters' box with the volume. An empty or flat one would make the
        // projection divide by zero, so lightVP stays in place then.
        glm::vec3 lo = glm::max(shadowVolume.lo, casters.lo), hi = glm::min(shadowVolume.hi, casters.hi);
        if (lo.x < hi.x && lo.y < hi.y && lo.z < hi.z)
            castersClip = glm::orthoLH_NO(lo.x, hi.x, lo.y, hi.y, lo.z, hi.z) * shadowVolume.view;
    }
    int skyHidden = 0;  // rows from the bottom that a large solid receiver hides: no sky there
    for (uint32_t i : r.order) {
        Batch& b = r.batches[i];
        // Exactly one visible instance, because the reach and the hidden rows are worked out from
        // a single model matrix.
        const bool large = b.visible.size() == 1 && b.maxRadius >= kLargeReceiverRadius;
        if (large) {
            const RenderInstance& inst = list.instances[b.visible.front()];
            // Each result counts rows from the bottom edge, so the largest one covers the others.
            skyHidden = std::max(
                skyHidden, gfx::CoveredBottomRows(viewProj, camPos, ToGlm(inst.model), b.mesh->fill,
                                                  b.mesh->frontAxis, b.mesh->lo, b.mesh->hi, viewW, viewH));
        }
        if (shadowsOn && large) {
            const RenderInstance& inst = list.instances[b.visible.front()];
            float margin = texelWorld * 4.0f;  // normal offset and filter taps
            // Without casters the rectangle is empty, and DrawReceiver draws the batch without
            // shadow lookups.
            gfx::ScreenRect reach = casters.Empty()
                                        ? gfx::ScreenRect{}
                                        : gfx::ShadowFootprint(castersClip, viewProj, ToGlm(inst.model),
                                                               b.mesh->lo, b.mesh->hi, margin, viewW, viewH);
            r.DrawReceiver(b, reach, viewW, viewH);
        } else {
            r.DrawBatch(b);
        }
    }
    // The sky only above the rows a floor hides: its pixels there would fail the depth test, which on
    // a CPU rasteriser still costs time.
    if (skyHidden < viewH) {
        if (skyHidden > 0) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(0, skyHidden, viewW, viewH - skyHidden);
        }
        r.stats.drawCalls += r.sky.Draw(list, list.fog.enabled && r.settings.fog);
        glDisable(GL_SCISSOR_TEST);
    }
    r.DrawDecalsAndLines(list, viewProj);

    // Transparent batches, farthest first, blended over everything opaque.
    r.order.clear();
    for (uint32_t i = 0; i < r.batches.size(); ++i)
        if (r.batches[i].material->transparent && !r.batches[i].visible.empty()) r.order.push_back(i);
    if (!r.order.empty()) {
        std::sort(r.order.begin(), r.order.end(), [&](uint32_t a, uint32_t b) {
            return r.batches[a].sortDistance > r.batches[b].sortDistance;
        });
        r.BeginLitPass(list, viewProj, lookupVP, shadowsOn, texelWorld);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent surfaces test the depth without writing it, so they do not hide one another
        // or the particles that follow.
        glDepthMask(GL_FALSE);
        for (uint32_t i : r.order) r.DrawBatch(r.batches[i]);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    // The framebuffer and size must be those of the scene just drawn, because the depth for soft
    // edges is copied from there.
    r.DrawParticles(list, viewProj, offscreen ? r.target.Framebuffer() : 0, offscreen ? sceneW : outW,
                    offscreen ? sceneH : outH);

    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glDisable(GL_DEPTH_TEST);
    // Comes after the last scene pass, as it brings the finished image to the window's size.
    if (offscreen) r.target.Resolve(outW, outH);
    // Leaves the window's framebuffer bound with a full viewport, and culling and depth test off,
    // so that later drawing starts from a known state.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, outW, outH);
}

}  // namespace eng::gfx
