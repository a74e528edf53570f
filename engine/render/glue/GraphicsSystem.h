#pragma once
// The engine's rendering system: owns the window, the renderer and the ImGui layer (none of them
// headless), collects the scene into a render list every frame, draws it with the interface on top,
// takes requested screenshots and presents the frame. Headless it still answers everything that needs
// no GL: built-in meshes, camera maths (on the configured screen size), presets and sky state.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/render/RenderList.h"
#include "engine/render/glue/PrimitiveMeshes.h"
#include "engine/render/glue/SceneLook.h"
#include "engine_api/Graphics.h"

union SDL_Event;

namespace eng {

namespace gfx {
class Window;
class Renderer;
class ImGuiLayer;
}  // namespace gfx
class GpuResourceCache;

class GraphicsSystem : public EngineSystem, public Graphics {
  public:
    /// Headless: no window and no GL; the screen is the engine's configured size.
    explicit GraphicsSystem(Engine& engine);
    /// Windowed: takes the window with its current context, the renderer made for it and optionally
    /// the ImGui layer on it (without one no interface is drawn).
    GraphicsSystem(Engine& engine, std::unique_ptr<gfx::Window> window,
                   std::unique_ptr<gfx::Renderer> renderer, std::unique_ptr<gfx::ImGuiLayer> imgui);
    ~GraphicsSystem() override;

    // --- EngineSystem ---
    void BeginInterfacePass(Engine&) override;
    void Render(Engine&) override;
    void Prepare(SceneObject root) override;
    void EndFrame(Engine&) override;

    // --- Graphics ---
    SkyKind sky() const override { return look_.sky; }
    void SetSky(SkyKind s) override { look_.sky = s; }
    Color ambientLight() const override { return AmbientColorOf(look_); }
    void SetAmbientLight(Color c) override { look_.ambient = c; }
    Ref<Camera> mainCamera() override;
    int qualityLevel() const override { return quality_; }
    void SetQualityLevel(int level) override;
    GraphicsPreset preset(int level) const override;
    void RequestScreenshot(const std::string& path) override;
    void RequestSceneScreenshot(const std::string& path) override;
    int screenshotWriteFailures() const override { return screenshotWriteFailures_; }
    int drawCalls() const override { return drawCalls_; }
    bool hasContext() const override { return renderer_ != nullptr; }
    Mesh Primitive(PrimitiveType t) override { return primitives_.Get(t); }
    bool fullscreen() const override;
    void SetFullscreen(bool on) override;
    void DrawBillboards(const std::vector<Billboard>& billboards) override;
    long long gpuMemoryBytes() const override;
    /// The window's drawable size in pixels (headless: the engine's configured size, or the size
    /// set below).
    Vector2 screenSize() const override;
    /// Headless only: the screen size from now on (a replay follows the recorded window's resizes).
    void SetHeadlessScreenSize(Vector2 size) { headlessSize_ = size; }

    // --- platform glue ---
    /// Feeds one polled SDL event to the interface layer; true when the interface wants it for itself
    /// (pointer over an ImGui window, text field focused). False headless.
    bool ProcessEvent(const SDL_Event& event);
    /// True while the pointer is over an ImGui window (false headless).
    bool interfaceWantsMouse() const;
    /// The window, or nullptr headless; valid for the system's lifetime.
    gfx::Window* window() const { return window_.get(); }
    /// Renderer counters of the last frame (all zero headless).
    int lastInstances() const { return lastInstances_; }
    /// The interface layer's handle of a texture (uploaded on first use); null headless or for none.
    void* InterfaceTexture(const Texture& texture);
    /// Uploaded meshes, materials and textures currently held by the resource cache.
    size_t cachedResources() const;

  private:
    /// Reads the default framebuffer once and writes it to every path (failures logged), then clears
    /// the list. Returns how many paths could not be written.
    int SaveShots(std::vector<std::string>& paths, int width, int height);

    Engine& engine_;
    /// Set by SetHeadlessScreenSize; zero for the configured size.
    Vector2 headlessSize_;
    // Declared so that destruction runs cache, renderer, interface layer, then window (and context).
    std::unique_ptr<gfx::Window> window_;
    std::unique_ptr<gfx::ImGuiLayer> imgui_;
    std::unique_ptr<gfx::Renderer> renderer_;
    std::unique_ptr<GpuResourceCache> cache_;
    PrimitiveMeshes primitives_;
    SceneLook look_;
    int quality_ = 2;
    bool hasNvxMemoryInfo_ = false;
    int drawCalls_ = 0, lastInstances_ = 0;
    int screenshotWriteFailures_ = 0;
    std::vector<std::string> pendingShots_;
    /// Pictures of the scene alone, taken in Render before the interface is drawn.
    std::vector<std::string> pendingSceneShots_;
    std::vector<gfx::BillboardParticle> particles_;
    gfx::RenderList list_;
};

}  // namespace eng
