/*
 * Opens an SDL window together with the best OpenGL context the machine grants, then forwards
 * presentation, vsync, fullscreen and size queries to SDL. Create walks a list of context kinds,
 * building a fresh window for each until one yields a context, then records in info_ what was
 * actually obtained. The other methods use the window_ and context_ that Create stored, and the
 * destructor releases them.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <cstdio>

#include "engine/render/Gl.h"

namespace eng::gfx {

namespace {

struct ContextAttempt {
    // A major of 0 means no particular version or profile is requested.
    int major, minor, profile;
    const char* label;
};

// Tried in order: desktop core first, then ES 3.0 (phones, some EGL setups), then whatever SDL gives.
constexpr ContextAttempt kAttempts[] = {
    {3, 3, SDL_GL_CONTEXT_PROFILE_CORE, "OpenGL 3.3 core"},
    {3, 0, SDL_GL_CONTEXT_PROFILE_ES, "OpenGL ES 3.0"},
    {0, 0, 0, "default"},
};

// Must run before SDL_CreateWindow, because the window's pixel format is chosen from these
// attributes. The reset matters as SDL keeps attributes between attempts: without it the "default"
// entry would still ask for the ES 3.0 profile of the entry before it.
void SetAttributes(const ContextAttempt& a) {
    SDL_GL_ResetAttributes();
    if (a.major > 0) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, a.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, a.minor);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, a.profile);
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "Window: SDL video init failed: %s\n", SDL_GetError());
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;

    std::unique_ptr<Window> w(new Window());
    // The window is recreated on every pass and not just the context, since the attributes take
    // effect when the window is made.
    for (const ContextAttempt& a : kAttempts) {
        SetAttributes(a);
        w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      settings.width, settings.height, flags);
        if (!w->window_) {
            std::fprintf(stderr, "Window: creating the window for %s failed: %s\n", a.label, SDL_GetError());
            // window_ and context_ are both null here, so the next attempt starts from a clean
            // state.
            continue;
        }
        w->context_ = SDL_GL_CreateContext(w->window_);
        if (w->context_) break;
        std::fprintf(stderr, "Window: %s context failed: %s\n", a.label, SDL_GetError());
        SDL_DestroyWindow(w->window_);
        // Nulled so that no dangling handle remains if this was the last attempt; the destructor
        // destroys any non-null window_.
        w->window_ = nullptr;
    }
    if (!w->context_) {
        std::fprintf(stderr, "Window: no OpenGL context could be created\n");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // Stays 0 if the query fails or no profile is reported, which leaves both es and core false at
    // this point.
    int profile = 0;
    // The version is read back because the context may differ from the one requested, and the
    // "default" attempt requests none.
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &w->info_.major);
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, &w->info_.minor);
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &profile);
    w->info_.es = profile == SDL_GL_CONTEXT_PROFILE_ES;
    w->info_.core = profile == SDL_GL_CONTEXT_PROFILE_CORE;
    const GLubyte* version = glGetString(GL_VERSION);
    const GLubyte* renderer = glGetString(GL_RENDERER);
    if (version) {
        std::string v = reinterpret_cast<const char*>(version);
        // ES drivers put "OpenGL ES" in GL_VERSION, so this also recognises an ES context whose
        // profile attribute did not say so.
        if (v.find("OpenGL ES") != std::string::npos) w->info_.es = true;
    }
    if (renderer) w->info_.renderer = reinterpret_cast<const char*>(renderer);
    w->fullscreen_ = settings.fullscreen;
    // Needs the context to be current. The result is ignored, so a driver that refuses vsync does
    // not make Create fail.
    w->SetVsync(settings.vsync);
    return w;
}

// The context is deleted before the window it was created for.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(window_);
}

// Acts on the context current on the calling thread. An interval of 0 swaps at once, 1 waits for
// the vertical retrace, and -1 waits too but swaps immediately when a frame has missed it.
bool Window::SetVsync(bool on) {
    if (!on) return SDL_GL_SetSwapInterval(0) == 0;
    // Adaptive vsync first; plain vsync when the driver does not know it.
    if (SDL_GL_SetSwapInterval(-1) == 0) return true;
    return SDL_GL_SetSwapInterval(1) == 0;
}

bool Window::SetFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        std::fprintf(stderr, "Window: fullscreen switch failed: %s\n", SDL_GetError());
        return false;
    }
    // Updated only after SDL accepts the switch, so IsFullscreen keeps its old answer on failure.
    fullscreen_ = on;
    return true;
}

// Use this size for GL viewports and captures: at 2x display scaling, a 1280x720 window can have a
// 2560x1440 drawable.
void Window::GetDrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void Window::GetWindowSize(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

void Window::MakeCurrent() {
    SDL_GL_MakeCurrent(window_, context_);
}

}  // namespace eng::gfx
