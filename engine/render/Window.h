#pragma once
// A desktop window with an OpenGL context, created through SDL2.

#include <memory>
#include <string>

struct SDL_Window;

namespace eng::gfx {

/// Options for creating a Window.
struct WindowSettings {
    std::string title = "Sandbox";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool vsync = true;
    bool fullscreen = false;
    bool hidden = false;  ///< create without showing (tests, offscreen rendering)
};

/// Kind of OpenGL context the window got.
struct GlContextInfo {
    int major = 0;
    int minor = 0;
    bool es = false;       ///< OpenGL ES context (shaders use "#version 300 es")
    bool core = false;     ///< desktop core profile
    std::string renderer;  ///< GL_RENDERER string
};

/// An SDL window owning one OpenGL context; initialises the SDL video subsystem on creation.
class Window {
  public:
    /// Opens a window with a GL 3.3 core context (falling back to ES 3.0, then any context SDL gives);
    /// returns nullptr and logs to stderr when no window or context can be made.
    static std::unique_ptr<Window> Create(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Presents the back buffer.
    void SwapBuffers();
    /// Turns vsync on or off; returns false when the driver refuses.
    bool SetVsync(bool on);
    /// Switches between desktop fullscreen and windowed; returns false when SDL refuses.
    bool SetFullscreen(bool on);
    /// True when the window is fullscreen.
    bool IsFullscreen() const { return fullscreen_; }
    /// Size of the GL drawable in pixels (differs from the window size on high-DPI screens).
    void GetDrawableSize(int& width, int& height) const;
    /// Size of the window in screen coordinates.
    void GetWindowSize(int& width, int& height) const;
    /// Makes this window's context current on the calling thread.
    void MakeCurrent();
    /// The context that was created; valid for the window's lifetime.
    const GlContextInfo& ContextInfo() const { return info_; }

    /// Internal accessor for the platform glue (event polling, ImGui backend); valid for the window's
    /// lifetime. Game code never uses it.
    SDL_Window* NativeHandle() const { return window_; }
    /// Internal: the SDL_GLContext, as an opaque pointer; valid for the window's lifetime.
    void* NativeContext() const { return context_; }

  private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    GlContextInfo info_;
};

}  // namespace eng::gfx
