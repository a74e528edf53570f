#pragma once
// Offscreen GL window + renderer shared by the render tests; skips when no context can be made.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace eng::gfx::test {

class GlFixture : public ::testing::Test {
  protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

    static void SetUpTestSuite() {
        // The offscreen driver gives an EGL context without an X server; keep a driver set by the user.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // Hold SDL video and its GL library for the whole run: unloading the GL driver between tests
        // makes the leak checker report the driver's own allocations as leaks.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GL_LoadLibrary(nullptr);
    }

    void SetUp() override {
        WindowSettings ws;
        ws.width = kWidth;
        ws.height = kHeight;
        ws.hidden = true;
        ws.vsync = false;
        window = Window::Create(ws);
        if (!window) GTEST_SKIP() << "no OpenGL context available (SDL offscreen/EGL failed)";
        renderer = Renderer::Create(window->ContextInfo());
        ASSERT_NE(renderer, nullptr) << "shaders failed to build on " << window->ContextInfo().renderer;
    }
    void TearDown() override {
        renderer.reset();
        window.reset();
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
};

}  // namespace eng::gfx::test
