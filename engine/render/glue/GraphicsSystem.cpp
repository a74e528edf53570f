/*
 * Drives a frame in a fixed order: the interface pass opens, billboards queue up, Render collects
 * and draws the scene and then the interface, and EndFrame takes screenshots and swaps the
 * buffers. The resource cache translates shared objects to renderer ids throughout, with
 * BeginFrame before collection and garbage collection after drawing. Calls that need a renderer, a
 * window or the interface layer test for it first, so the same object also works headless.
 */
#include "engine/render/glue/GraphicsSystem.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Gl.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/render/glue/GpuResourceCache.h"
#include "engine/render/glue/QualityPresets.h"
#include "engine/render/glue/SceneCollector.h"
#include "engine_api/Engine.h"

namespace eng {

namespace {
// GL_NVX_gpu_memory_info (kilobytes); absent on most drivers, where memory use reads as 0.
constexpr GLenum kNvxTotalAvailable = 0x9048;
constexpr GLenum kNvxCurrentAvailable = 0x9049;

// Walks the indexed extension list and compares whole names, so a name that is merely a prefix of
// another does not match. Needs a current GL context.
bool HasExtension(const char* name) {
    GLint n = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &n);
    for (GLint i = 0; i < n; ++i) {
        const GLubyte* e = glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i));
        if (e && std::strcmp(reinterpret_cast<const char*>(e), name) == 0) return true;
    }
    return false;
}
}  // namespace

GraphicsSystem::GraphicsSystem(Engine& engine) : engine_(engine) {}

GraphicsSystem::GraphicsSystem(Engine& engine, std::unique_ptr<gfx::Window> window,
                               std::unique_ptr<gfx::Renderer> renderer,
                               std::unique_ptr<gfx::ImGuiLayer> imgui)
    : engine_(engine), window_(std::move(window)), imgui_(std::move(imgui)), renderer_(std::move(renderer)) {
    if (renderer_) {
        // The cache creates its default materials in its constructor, so the renderer has to exist
        // first.
        cache_ = std::make_unique<GpuResourceCache>(*renderer_);
        renderer_->SetSettings(ToRenderSettings(QualityPreset(quality_)));
        hasNvxMemoryInfo_ = HasExtension("GL_NVX_gpu_memory_info");
    }
}

GraphicsSystem::~GraphicsSystem() = default;

void GraphicsSystem::BeginInterfacePass(Engine&) {
    if (imgui_) imgui_->BeginFrame();
}

void GraphicsSystem::Render(Engine& engine) {
    if (!renderer_) {
        particles_.clear();
        return;
    }
    int w = 0, h = 0;
    window_->GetDrawableSize(w, h);
    // Must precede Collect: advancing the cache's frame number is what makes changed materials get
    // copied again.
    cache_->BeginFrame();
    Ref<Camera> camera = SceneCollector::FindMainCamera(engine);
    SceneCollector::Collect(engine, *cache_, look_, camera.get(), w, h, list_);
    // Lends the queued billboards to the render list without copying them. The second swap hands
    // the storage back, so the clear below empties the queue but keeps its capacity for the next
    // frame.
    list_.particles.swap(particles_);
    renderer_->Render(list_);
    list_.particles.swap(particles_);
    SaveShots(pendingSceneShots_, w, h);
    particles_.clear();
    const gfx::RenderStats& stats = renderer_->Stats();
    drawCalls_ = stats.drawCalls;
    lastInstances_ = stats.instances;
    if (imgui_) imgui_->EndFrame();
    // Comes last because the render list and the interface draw both refer to resources that this
    // may destroy.
    cache_->CollectGarbage();
}

// Uploads what the objects under root need ahead of their first draw, so that the frame which
// first shows them does not pay for it. Materials bring their textures along through the cache.
// Passing castShadows fills the same cache entry that a later request with that flag looks up; a
// renderer without a valid mesh is skipped along with its material.
void GraphicsSystem::Prepare(SceneObject root) {
    if (!renderer_ || !root) return;
    std::vector<SceneObject> all;
    detail::CollectChildren(root, true, all);
    for (SceneObject o : all)
        for (const Ref<MeshRenderer>& r : o.GetComponents<MeshRenderer>())
            if (r && r->mesh && cache_->MeshFor(r->mesh).Valid())
                cache_->MaterialFor(r->sharedMaterial, r->castShadows);
}

void GraphicsSystem::EndFrame(Engine&) {
    if (!window_) return;
    // Read before the swap, since the back buffer's contents are undefined afterwards. By now the
    // interface has been drawn, so these pictures include it.
    if (!pendingShots_.empty()) {
        int w = 0, h = 0;
        window_->GetDrawableSize(w, h);
        screenshotWriteFailures_ += SaveShots(pendingShots_, w, h);
    }
    window_->SwapBuffers();
}

Ref<Camera> GraphicsSystem::mainCamera() {
    return SceneCollector::FindMainCamera(engine_);
}

void GraphicsSystem::SetQualityLevel(int level) {
    // The clamped level is kept headless too, where qualityLevel still reports it.
    quality_ = ClampQualityLevel(level);
    if (renderer_) renderer_->SetSettings(ToRenderSettings(QualityPreset(quality_)));
}

GraphicsPreset GraphicsSystem::preset(int level) const {
    return QualityPreset(level);
}

// Only queues the path; the file is written in EndFrame of the same frame, or of the next one if
// this frame's has already run.
void GraphicsSystem::RequestScreenshot(const std::string& path) {
    if (!window_) {
        engine_.log().Warning("screenshot " + path + " ignored: no GL context (headless)");
        return;
    }
    pendingShots_.push_back(path);
}

void GraphicsSystem::RequestSceneScreenshot(const std::string& path) {
    if (!renderer_) {
        engine_.log().Warning("screenshot " + path + " ignored: no GL context (headless)");
        return;
    }
    pendingSceneShots_.push_back(path);
}

int GraphicsSystem::SaveShots(std::vector<std::string>& paths, int width, int height) {
    if (paths.empty()) return 0;
    int failed = 0;
    // One read-back serves every request of the frame.
    gfx::ImageData image = gfx::Screenshot::Capture(width, height);
    for (const std::string& path : paths)
        if (!gfx::Screenshot::WritePng(path, image)) {
            engine_.log().Warning("screenshot failed: " + path);
            ++failed;
        }
    // Failed paths are dropped as well, so a failed write is not retried in the next frame.
    paths.clear();
    return failed;
}

bool GraphicsSystem::fullscreen() const {
    return window_ && window_->IsFullscreen();
}

void GraphicsSystem::SetFullscreen(bool on) {
    if (window_ && !window_->SetFullscreen(on)) engine_.log().Warning("fullscreen switch refused");
}

void GraphicsSystem::DrawBillboards(const std::vector<Billboard>& billboards) {
    if (!renderer_) return;
    // The frame's particle budget bounds the cost of many overlapping effects.
    const size_t budget = static_cast<size_t>(std::max(QualityPreset(quality_).particleBudget, 0));
    // The budget covers all calls since the last Render, not each call alone: with a budget of 500
    // and 480 already queued, the first 20 billboards are taken and the rest dropped. A negative
    // budget was raised to 0 above, as the cast to size_t would otherwise make it huge.
    for (const Billboard& b : billboards) {
        if (particles_.size() >= budget) break;
        gfx::BillboardParticle& p = particles_.emplace_back();
        p.position = b.position;
        p.size = b.size;
        p.rotation = b.rotationDegrees;
        p.color = b.color;
        p.additive = b.additive;
        p.soft = b.soft;
    }
}

long long GraphicsSystem::gpuMemoryBytes() const {
    if (!renderer_ || !hasNvxMemoryInfo_) return 0;
    GLint total = 0, available = 0;
    glGetIntegerv(kNvxTotalAvailable, &total);
    glGetIntegerv(kNvxCurrentAvailable, &available);
    // Widened before multiplying because the byte count can exceed 32 bits: 8000000 kB in total
    // with 5000000 available gives 3000000 * 1024 = 3072000000 bytes.
    return total > available ? (static_cast<long long>(total) - available) * 1024 : 0;
}

Vector2 GraphicsSystem::screenSize() const {
    if (window_) {
        int w = 0, h = 0;
        window_->GetDrawableSize(w, h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }
    // Both sides must be positive for the override to count; otherwise the configured size
    // applies.
    if (headlessSize_.x > 0 && headlessSize_.y > 0) return headlessSize_;
    return {static_cast<float>(engine_.options().width), static_cast<float>(engine_.options().height)};
}

bool GraphicsSystem::ProcessEvent(const SDL_Event& event) {
    return imgui_ && imgui_->ProcessEvent(event);
}

bool GraphicsSystem::interfaceWantsMouse() const {
    return imgui_ && imgui_->WantsMouse();
}

void* GraphicsSystem::InterfaceTexture(const Texture& texture) {
    if (!cache_ || !texture) return nullptr;
    // GL reserves texture name 0 for no texture, so it becomes null here. The handle stays usable
    // only while the texture object is alive, because the cache deletes the GL side after the last
    // owner lets go.
    unsigned name = renderer_->GlTextureName(cache_->TextureFor(texture));
    return name ? reinterpret_cast<void*>(static_cast<uintptr_t>(name)) : nullptr;
}

size_t GraphicsSystem::cachedResources() const {
    // The cache's two default materials live outside its maps and are not counted.
    return cache_ ? cache_->meshCount() + cache_->materialCount() + cache_->textureCount() : 0;
}

}  // namespace eng
