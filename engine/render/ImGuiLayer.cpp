/*
 * Connects Dear ImGui to an SDL window and draws it with OpenGL. Create starts the platform
 * backend and then the renderer backend; after that, events go through ProcessEvent, and widgets
 * are drawn between BeginFrame and EndFrame. The inFrame_ flag turns a repeated begin or an
 * unmatched end into a no-op.
 */
#include "engine/render/ImGuiLayer.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <cstdio>

#include "engine/render/Window.h"

namespace eng::gfx {

std::unique_ptr<ImGuiLayer> ImGuiLayer::Create(Window& window) {
    // Constructing the layer also constructs scope_, so an ImGui context exists before the
    // backends need one. On an early return the destructor shuts down only what the flags mark as
    // started.
    std::unique_ptr<ImGuiLayer> layer(new ImGuiLayer());
    layer->platformReady_ = ImGui_ImplSDL2_InitForOpenGL(window.NativeHandle(), window.NativeContext());
    if (!layer->platformReady_) {
        std::fprintf(stderr, "ImGuiLayer: SDL2 backend init failed\n");
        return nullptr;
    }
    const char* glsl = window.ContextInfo().es ? "#version 300 es" : "#version 330 core";
    layer->rendererReady_ = ImGui_ImplOpenGL3_Init(glsl);
    if (!layer->rendererReady_) {
        std::fprintf(stderr, "ImGuiLayer: OpenGL3 backend init failed\n");
        return nullptr;
    }
    return layer;
}

ImGuiLayer::~ImGuiLayer() {
    // This body runs before scope_ is destroyed, so the backends shut down while the context still
    // exists.
    if (inFrame_) ImGui::EndFrame();
    if (rendererReady_) ImGui_ImplOpenGL3_Shutdown();
    if (platformReady_) ImGui_ImplSDL2_Shutdown();
}

bool ImGuiLayer::ProcessEvent(const SDL_Event& event) {
    // ImGui gets the event whatever is returned; the result only tells the caller whether ImGui
    // claims it.
    ImGui_ImplSDL2_ProcessEvent(&event);
    ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            return io.WantCaptureKeyboard;
        default:
            return false;
    }
}

void ImGuiLayer::BeginFrame() {
    if (inFrame_) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    inFrame_ = true;
}

void ImGuiLayer::EndFrame() {
    if (!inFrame_) return;
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    inFrame_ = false;
}

bool ImGuiLayer::WantsMouse() const {
    return ImGui::GetIO().WantCaptureMouse;
}

bool ImGuiLayer::WantsKeyboard() const {
    return ImGui::GetIO().WantCaptureKeyboard;
}

}  // namespace eng::gfx
