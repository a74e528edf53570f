// Offscreen frame cost of many lit, shadowed cubes on the software rasteriser (llvmpipe).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/render/Gl.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace {

// Builds the window, renderer, meshes, materials and one fixed draw list before the timed loop,
// then times drawing that unchanged list again and again. The first argument is the number of
// cubes, the second picks the quality preset. If the window or the renderer cannot be made, the
// run is reported as skipped with an error and returns before the loop.
void BM_RenderLitCubes(benchmark::State& state) {
    // The final 0 keeps a value already set in the environment, so another driver or thread count
    // can be chosen from the shell. Both must be set before the window is created, since SDL and
    // llvmpipe read them while starting up.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LP_NUM_THREADS", "2", 0);
    eng::gfx::WindowSettings ws;
    ws.width = 1280;
    ws.height = 720;
    ws.hidden = true;
    ws.vsync = false;
    auto window = eng::gfx::Window::Create(ws);
    if (!window) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    // Declared after the window, so it is destroyed before it.
    auto renderer = eng::gfx::Renderer::Create(window->ContextInfo());
    if (!renderer) {
        state.SkipWithError("renderer setup failed");
        return;
    }
    // Second argument: 0 = full quality (soft 2048 shadows, full resolution), 1 = a low preset for
    // software rasterisers (half render scale, single-tap 1024 shadows).
    eng::gfx::RenderSettings rs;
    if (state.range(1) == 1) {
        rs.renderScale = 0.5f;
        rs.shadowResolution = 1024;
        rs.softShadows = false;
    }
    renderer->SetSettings(rs);
    eng::gfx::MeshId box = renderer->CreateMesh(eng::gfx::MeshFactory::Box());
    eng::gfx::MeshId floor = renderer->CreateMesh(eng::gfx::MeshFactory::Plane(400, 400, 4, 1));
    eng::gfx::Material blockMat;
    blockMat.texture = renderer->CreateTexture(eng::gfx::ProceduralTextures::ToyBlock());
    eng::gfx::MaterialId blocks = renderer->CreateMaterial(blockMat);
    eng::gfx::Material groundMat;
    // Made as the game makes its floor's checker: the renderer may draw the pattern itself.
    using Textures = eng::gfx::ProceduralTextures;
    eng::gfx::TextureOptions checker;
    checker.checker = {Textures::kCheckerCells, Textures::kCheckerLight, Textures::kCheckerDark};
    groundMat.texture = renderer->CreateTexture(Textures::SoftChecker(), checker);
    groundMat.textureScale = {50, 50};
    groundMat.castShadows = false;
    eng::gfx::MaterialId ground = renderer->CreateMaterial(groundMat);

    const int n = static_cast<int>(state.range(0));
    eng::gfx::RenderList list;
    list.camera.position = {0, 45, -75};
    list.camera.rotation = eng::Quaternion::Euler(35, 0, 0);
    list.camera.farClip = 500;
    list.camera.viewportWidth = 1280;
    list.camera.viewportHeight = 720;
    list.light.shadowDistance = 120;
    eng::gfx::RenderInstance f;
    f.mesh = floor;
    f.material = ground;
    list.instances.push_back(f);
    // Smallest square grid that holds n cubes: 1000 gives a side of 32, with the last row only
    // partly filled.
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    float spacing = 1.4f;
    for (int i = 0; i < n; ++i) {
        eng::gfx::RenderInstance c;
        c.mesh = box;
        c.material = blocks;
        // Integer remainder and division pick column and row, and half the side is subtracted to
        // centre the grid. With side 32, x runs from -22.4 to 21.
        float x = (i % side - side * 0.5f) * spacing, z = (i / side - side * 0.5f) * spacing;
        c.model = eng::Matrix4x4::TRS({x, 0.5f + (i % 3) * 0.3f, z}, eng::Quaternion::Euler(0, i * 13.0f, 0),
                                      eng::Vector3::One());
        // Tints come from the index, so each run draws the same colours: cube 1 gets red 0.4 + 0.6
        // * 0.7 = 0.82 and blue 0.58.
        c.tint = {0.4f + 0.6f * ((i * 37) % 10) / 10.0f, 0.5f, 0.4f + 0.6f * ((i * 53) % 10) / 10.0f};
        list.instances.push_back(c);
    }
    renderer->Render(list);  // warm-up: buffer growth, shader compilation
    glFinish();
    for (auto _ : state) {
        renderer->Render(list);
        // GL may queue commands and return early; waiting here puts the drawing itself inside the
        // measured time.
        glFinish();
    }
    const eng::gfx::RenderStats& s = renderer->Stats();
    state.counters["drawCalls"] = s.drawCalls;
    state.counters["shadowDrawCalls"] = s.shadowDrawCalls;
    state.counters["visible"] = s.instances;
    state.counters["triangles"] = static_cast<double>(s.triangles);
}

// Wall-clock time is used because llvmpipe rasterises on worker threads, whose work the main
// thread's CPU time would miss.
BENCHMARK(BM_RenderLitCubes)
    ->ArgsProduct({{1000, 5000, 20000}, {0, 1}})
    ->ArgNames({"cubes", "lowPreset"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
