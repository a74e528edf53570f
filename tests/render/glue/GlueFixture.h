#pragma once
// Engines with the graphics system installed: headless, or on a hidden offscreen window (skipped
// when no GL context can be made).

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/InstallGraphics.h"
#include "engine/render/glue/GraphicsSystem.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"

namespace gluetest {

inline std::string TempDir(const std::string& tag) {
    auto dir = std::filesystem::temp_directory_path() /
               ("sandbox_" + tag + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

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
    static eng::EngineOptions Options() {
        eng::EngineOptions o;
        o.width = kWidth;
        o.height = kHeight;
        o.dataDir = TempDir("gfxh");
        return o;
    }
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
        dir = TempDir("gfxw");
        eng::EngineOptions o;
        o.width = kWidth;
        o.height = kHeight;
        o.dataDir = dir;
        engine = std::make_unique<eng::Engine>(o);
        engine->log().SetEcho(false);
        eng::GraphicsOptions g;
        g.headless = false;
        g.width = kWidth;
        g.height = kHeight;
        g.vsync = false;
        g.hidden = true;
        if (!eng::InstallGraphics(*engine, g)) GTEST_SKIP() << "no OpenGL context (SDL offscreen/EGL failed)";
        system = engine->FindSystem<eng::GraphicsSystem>();
        ASSERT_NE(system, nullptr);
    }
    void TearDown() override { engine.reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->RunFrame();
    }

    std::string dir;
    std::unique_ptr<eng::Engine> engine;
    eng::GraphicsSystem* system = nullptr;
};

}  // namespace gluetest
