#pragma once
// Engines with the graphics system installed: headless, or on a hidden offscreen window (skipped
// when no GL context can be made).

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/EngineAccess.h"
#include "engine/render/InstallGraphics.h"
#include "engine/render/glue/GraphicsSystem.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "support/Fixture.h"

namespace gluetest {

/// A camera object tagged "MainCamera" at `pos` looking at `target`.
inline eng::Ref<eng::Camera> MakeCamera(eng::Engine& e, eng::Vector3 pos, eng::Vector3 target,
                                        const char* tag = "MainCamera") {
    eng::SceneObject o = e.CreateObject("Camera");
    o.SetTag(tag);
    o.SetPosition(pos);
    o.LookAt(target);
    return o.AddComponent<eng::Camera>();
}

/// A renderer object with `mesh` and `material` at `pos`.
inline eng::SceneObject MakeRendered(eng::Engine& e, const eng::Mesh& mesh, eng::MaterialRef material,
                                     eng::Vector3 pos, eng::Vector3 scale = eng::Vector3::One()) {
    eng::SceneObject o = e.CreateObject("Rendered");
    o.SetPosition(pos);
    o.SetLocalScale(scale);
    auto r = o.AddComponent<eng::MeshRenderer>();
    r->mesh = mesh;
    r->sharedMaterial = std::move(material);
    return o;
}

class HeadlessGraphics : public ::testing::Test {
  protected:
    static constexpr int kWidth = 640, kHeight = 360;
    HeadlessGraphics() : engine(Options()) {
        engine.log().SetEcho(false);
        eng::GraphicsOptions g;
        g.headless = true;
        EXPECT_TRUE(eng::InstallGraphics(engine, g));
    }
    static eng::EngineOptions Options() { return testsupport::EngineOptionsFor("gfxh", kWidth, kHeight); }
    eng::Engine engine;
    eng::Graphics& graphics() { return engine.graphics(); }
};

class WindowedGraphics : public ::testing::Test {
  protected:
    static constexpr int kWidth = 320, kHeight = 180;

    static void SetUpTestSuite() {
        // The offscreen driver gives an EGL context without an X server; keep a driver set by the user.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // Hold SDL video and its GL library for the whole run: unloading the GL driver between tests
        // makes the leak checker report the driver's own allocations as leaks.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GL_LoadLibrary(nullptr);
    }

    void SetUp() override {
        eng::EngineOptions o = testsupport::EngineOptionsFor("gfxw", kWidth, kHeight);
        dir = o.dataDir;
        engine = std::make_unique<eng::Engine>(o);
        engine->log().SetEcho(false);
        eng::GraphicsOptions g;
        g.headless = false;
        g.width = kWidth;
        g.height = kHeight;
        g.vsync = false;
        g.hidden = true;
        if (!eng::InstallGraphics(*engine, g)) GTEST_SKIP() << "no OpenGL context (SDL offscreen/EGL failed)";
        system = eng::EngineAccess::FindSystem<eng::GraphicsSystem>(*engine);
        ASSERT_NE(system, nullptr);
    }
    void TearDown() override { engine.reset(); }
    void Frames(int n) { testsupport::Frames(*engine, n); }

    std::string dir;
    std::unique_ptr<eng::Engine> engine;
    eng::GraphicsSystem* system = nullptr;
};

}  // namespace gluetest
