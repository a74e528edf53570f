// Frame cost of each graphics quality level for 1,000 and 5,000 cubes, as a ratio to a bare instanced
// draw of the same cubes with a trivial shader measured in the same run (on a software rasteriser
// only ratios mean something): with the scene at rest (`_x`), with a cube moving every frame
// (`_moving_x`, the shadow map updated each frame) and with every tenth cube moving
// (`_scattered_x`); the share of a moving frame that shadows take (`_shadowShare`: the pass and the
// lookups) and that the shadow pass takes (`_shadowPassShare`, `_scatteredPassShare`: over the frame
// at rest, which keeps its map). `_vsBareWithFloor_x` compares with the bare draw of all the scene's
// meshes, the floor too:
// what the renderer's light, shadow, fog and sky add over drawing the same pixels plainly.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/CameraMath.h"
#include "engine/render/Gl.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/render/gfx/ShaderProgram.h"
#include "engine/render/glue/QualityPresets.h"

namespace {

const char* const kBareVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * (mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPos, 1.0)); }
)";
const char* const kBareFragment = R"(
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vec4(0.8, 0.5, 0.3, 1.0); }
)";

/// One mesh drawn with one instanced call and a constant colour.
struct BareMesh {
    GLuint vao = 0, vbo = 0, ebo = 0, instances = 0;
    GLsizei indexCount = 0, count = 0;

    void Init(const eng::gfx::MeshData& mesh, const std::vector<eng::Matrix4x4>& models) {
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glGenBuffers(1, &vbo);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.positions.size() * sizeof(eng::Vector3)),
                     mesh.positions.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(eng::Vector3), nullptr);
        glGenBuffers(1, &ebo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                     mesh.indices.data(), GL_STATIC_DRAW);
        indexCount = static_cast<GLsizei>(mesh.indices.size());
        glGenBuffers(1, &instances);
        glBindBuffer(GL_ARRAY_BUFFER, instances);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(models.size() * sizeof(eng::Matrix4x4)),
                     models.data(), GL_STATIC_DRAW);
        for (GLuint i = 0; i < 4; ++i) {
            glEnableVertexAttribArray(3 + i);
            glVertexAttribPointer(3 + i, 4, GL_FLOAT, GL_FALSE, sizeof(eng::Matrix4x4),
                                  reinterpret_cast<const void*>(i * 4 * sizeof(float)));
            glVertexAttribDivisor(3 + i, 1);
        }
        glBindVertexArray(0);
        count = static_cast<GLsizei>(models.size());
    }
    void Draw() const {
        glBindVertexArray(vao);
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, count);
    }
    ~BareMesh() {
        glDeleteVertexArrays(1, &vao);
        GLuint b[3] = {vbo, ebo, instances};
        glDeleteBuffers(3, b);
    }
};

/// The scene's meshes with a trivial shader: the cubes, and the floor too when `withFloor` is set.
struct BareDraw {
    eng::gfx::ShaderProgram program;
    BareMesh cubes, floor;

    bool Init(bool es, const std::vector<eng::Matrix4x4>& models, const eng::gfx::MeshData& floorMesh) {
        if (!program.Build("bare", kBareVertex, kBareFragment, es)) return false;
        cubes.Init(eng::gfx::MeshFactory::Box(), models);
        floor.Init(floorMesh, {eng::Matrix4x4::TRS({}, eng::Quaternion::Identity(), eng::Vector3::One())});
        return true;
    }
    void Draw(const eng::Matrix4x4& viewProj, int w, int h, bool withFloor) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, w, h);
        glClearColor(0.5f, 0.6f, 0.8f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        program.Use();
        glUniformMatrix4fv(program.Location("uViewProj"), 1, GL_FALSE, &viewProj.m[0][0]);
        cubes.Draw();
        if (withFloor) floor.Draw();
        glBindVertexArray(0);
    }
};

template <typename F>
double MedianMs(F&& frame, int frames) {
    std::vector<double> t;
    for (int i = 0; i < frames; ++i) {
        auto a = std::chrono::steady_clock::now();
        frame();
        glFinish();
        t.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

void BM_QualityLevelsAgainstBareDraw(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LP_NUM_THREADS", "2", 0);
    constexpr int kW = 1280, kH = 720, kFrames = 9;
    eng::gfx::WindowSettings ws;
    ws.width = kW, ws.height = kH, ws.hidden = true, ws.vsync = false;
    auto window = eng::gfx::Window::Create(ws);
    if (!window) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    auto renderer = eng::gfx::Renderer::Create(window->ContextInfo());
    if (!renderer) {
        state.SkipWithError("renderer setup failed");
        return;
    }
    eng::gfx::MeshId box = renderer->CreateMesh(eng::gfx::MeshFactory::Box());
    const eng::gfx::MeshData floorMesh = eng::gfx::MeshFactory::Plane(400, 400, 4, 1);
    eng::gfx::MeshId floor = renderer->CreateMesh(floorMesh);
    eng::gfx::Material blockMat;
    blockMat.texture = renderer->CreateTexture(eng::gfx::ProceduralTextures::ToyBlock());
    eng::gfx::MaterialId blocks = renderer->CreateMaterial(blockMat);
    eng::gfx::Material groundMat;
    // Made as the game makes its floor's checker: the renderer may draw the pattern itself.
    using Textures = eng::gfx::ProceduralTextures;
    eng::gfx::TextureOptions checker;
    checker.checker = {Textures::kCheckerCells, Textures::kCheckerLight, Textures::kCheckerDark};
    groundMat.texture = renderer->CreateTexture(Textures::SoftChecker(), checker);
    groundMat.textureScale = {100, 100};
    groundMat.castShadows = false;
    groundMat.glossiness = 0.1f;  // the play floor's
    eng::gfx::MaterialId ground = renderer->CreateMaterial(groundMat);

    const int n = static_cast<int>(state.range(0));
    eng::gfx::RenderList list;
    list.camera.position = {0, 30, -55};
    list.camera.rotation = eng::Quaternion::Euler(30, 0, 0);
    list.camera.farClip = 500;
    list.camera.viewportWidth = kW;
    list.camera.viewportHeight = kH;
    list.fog.enabled = true;
    eng::gfx::RenderInstance f;
    f.mesh = floor, f.material = ground;
    list.instances.push_back(f);
    // Stacks of five on a square grid, like a built scene.
    std::vector<eng::Matrix4x4> models;
    int columns = (n + 4) / 5, side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(columns))));
    for (int i = 0; i < n; ++i) {
        int c = i / 5;
        float x = (c % side - side * 0.5f) * 1.6f, z = (c / side - side * 0.5f) * 1.6f;
        models.push_back(eng::Matrix4x4::TRS({x, 0.5f + static_cast<float>(i % 5), z},
                                             eng::Quaternion::Identity(), eng::Vector3::One()));
        eng::gfx::RenderInstance r;
        r.mesh = box, r.material = blocks, r.model = models.back();
        r.tint = {0.4f + 0.6f * ((i * 37) % 10) / 10.0f, 0.5f, 0.4f + 0.6f * ((i * 53) % 10) / 10.0f};
        list.instances.push_back(r);
    }
    BareDraw bare;
    if (!bare.Init(window->ContextInfo().es, models, floorMesh)) {
        state.SkipWithError("bare shader failed");
        return;
    }
    eng::Matrix4x4 viewProj = eng::gfx::CameraViewProjectionMatrix(list.camera);
    // The renderer keeps its shadow map while nothing moves; "moving" moves one cube by 0.1 every
    // frame, as fast as a falling cube (a creep of less than a quarter shadow texel counts as rest),
    // so that the shadow pass runs in each; "scattered" moves every tenth cube so, like debris
    // settling all over the scene after a blast.
    enum Motion { kRest, kOne, kScattered };
    int tick = 0;
    auto frame = [&](Motion motion) {
        ++tick;
        if (motion == kOne) {
            list.instances.back().model = models.back();
            list.instances.back().model.m[3][1] += 0.1f * static_cast<float>(tick % 2);
        } else if (motion == kScattered) {
            for (size_t i = 10; i < list.instances.size(); i += 10) {
                list.instances[i].model = models[i - 1];
                list.instances[i].model.m[3][1] += 0.1f * static_cast<float>(tick % 2);
            }
        }
        renderer->Render(list);
    };
    auto level = [&](int q, bool shadows, Motion motion) {
        renderer->SetSettings(eng::ToRenderSettings(eng::QualityPreset(q)));
        list.light.shadows = shadows;
        frame(motion);  // warm-up after the change
        glFinish();
        double ms = MedianMs([&] { frame(motion); }, kFrames);
        for (size_t i = 1; i < list.instances.size(); ++i) list.instances[i].model = models[i - 1];
        return ms;
    };
    // Quality levels by stored value: 0 ultra-low, 1 low (default), 2 high, 3 lowest. Each level is
    // measured right after the bare draw, round after round, and the best round of each counts: on
    // a machine shared with other work the best round is the least disturbed one.
    const char* names[4] = {"ultraLow", "low", "high", "lowest"};
    constexpr int kRounds = 5;
    double bareBest = 1e30, bareFloorBest = 1e30, still[4], moving[4], unshadowed[4], scattered[4];
    std::fill(std::begin(still), std::end(still), 1e30);
    std::fill(std::begin(scattered), std::end(scattered), 1e30);
    std::fill(std::begin(moving), std::end(moving), 1e30);
    std::fill(std::begin(unshadowed), std::end(unshadowed), 1e30);
    auto measureBare = [&] {
        bare.Draw(viewProj, kW, kH, false);
        bareBest = std::min(bareBest, MedianMs([&] { bare.Draw(viewProj, kW, kH, false); }, kFrames));
        bareFloorBest =
            std::min(bareFloorBest, MedianMs([&] { bare.Draw(viewProj, kW, kH, true); }, kFrames));
    };
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            for (int q = 0; q < 4; ++q) {
                bool shadowed = eng::QualityPreset(q).shadowResolution > 0;
                measureBare();
                still[q] = std::min(still[q], level(q, true, kRest));
                measureBare();
                moving[q] = std::min(moving[q], level(q, true, kOne));
                if (!shadowed) continue;
                measureBare();
                unshadowed[q] = std::min(unshadowed[q], level(q, false, kOne));
                measureBare();
                scattered[q] = std::min(scattered[q], level(q, true, kScattered));
            }
        }
    }
    state.counters["bare_ms"] = bareBest;
    state.counters["bareWithFloor_ms"] = bareFloorBest;
    for (int q = 0; q < 4; ++q) {
        std::string name = names[q];
        state.counters[name + "_x"] = still[q] / bareBest;
        state.counters[name + "_moving_x"] = moving[q] / bareBest;
        state.counters[name + "_vsBareWithFloor_x"] = still[q] / bareFloorBest;
        state.counters[name + "_moving_vsBareWithFloor_x"] = moving[q] / bareFloorBest;
        if (eng::QualityPreset(q).shadowResolution == 0) continue;
        // Shadows' share of a moving frame (shadow pass and lookups), and the pass's own share:
        // at rest the map is kept and only the lookups remain.
        state.counters[name + "_shadowShare"] = std::max(0.0, (moving[q] - unshadowed[q]) / moving[q]);
        state.counters[name + "_shadowPassShare"] = std::max(0.0, (moving[q] - still[q]) / moving[q]);
        state.counters[name + "_scattered_x"] = scattered[q] / bareBest;
        state.counters[name + "_scatteredPassShare"] =
            std::max(0.0, (scattered[q] - still[q]) / scattered[q]);
    }
}

BENCHMARK(BM_QualityLevelsAgainstBareDraw)
    ->Arg(1000)
    ->Arg(5000)
    ->ArgName("cubes")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
