#pragma once
// Dear ImGui on a Window: SDL2 platform and OpenGL3 drawing backends around the interface pass.

#include <memory>

#include "engine/render/ImGuiContextScope.h"

union SDL_Event;

namespace eng::gfx {

class Window;

/// Runs ImGui frames on one window. Interface code draws widgets between BeginFrame and EndFrame.
class ImGuiLayer {
  public:
    /// Initialises both backends for `window` (which must outlive the layer); nullptr (logged) on failure.
    static std::unique_ptr<ImGuiLayer> Create(Window& window);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    /// Feeds one SDL event to ImGui (platform glue calls this for every polled event); returns true when
    /// ImGui wants the event for itself (see WantsMouse/WantsKeyboard).
    bool ProcessEvent(const SDL_Event& event);
    /// Starts an interface frame (after Renderer::Render).
    void BeginFrame();
    /// Finishes the frame and draws it over the scene into the default framebuffer.
    void EndFrame();
    /// True when the pointer is over an ImGui window this frame.
    bool WantsMouse() const;
    /// True when an ImGui text field has keyboard focus.
    bool WantsKeyboard() const;

  private:
    ImGuiLayer() = default;
    ImGuiContextScope scope_;
    bool platformReady_ = false, rendererReady_ = false, inFrame_ = false;
};

}  // namespace eng::gfx
