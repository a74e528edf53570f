// The force toys: blocks that hop every two seconds inside a fenced yard they cannot leave, and the
// magic push: hold the mouse on a block to push it away from the camera.

#include "content/samples/SampleStage.h"
#include "content/samples/Samples.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "game/destruction/MagicForce.h"
#include "game/destruction/MovementRestriction.h"
#include "game/destruction/RandomAddForce.h"

namespace content {

namespace {

/// Half the width of the yard the hoppers are kept in.
constexpr float kYard = 6;
constexpr int kHoppers = 9;

/// A low kerb along one side of the yard: it shows the box; the box, not the kerb, keeps them in.
void Kerb(eng::Engine& e, eng::Vector3 at, eng::Vector3 size) {
    eng::SceneObject k = eng::CreatePrimitive(
        e, eng::PrimitiveType::Cube, eng::MakeMaterial("SampleKerb", {0.93f, 0.93f, 0.9f, 1}), "Kerb");
    k.SetPosition(at);
    k.SetLocalScale(size);
}

}  // namespace

void BuildForceToysSample(eng::Engine& e) {
    BuildSampleStage(e, "Force toys",
                     "blocks hop every 2 s and stay in the yard; hold the mouse on one to push it away",
                     {0, 9, -16}, {0, 0, 1});
    const float edge = kYard + 0.6f;
    Kerb(e, {0, 0.05f, edge}, {2 * edge, 0.1f, 0.2f});
    Kerb(e, {0, 0.05f, -edge}, {2 * edge, 0.1f, 0.2f});
    Kerb(e, {edge, 0.05f, 0}, {0.2f, 0.1f, 2 * edge});
    Kerb(e, {-edge, 0.05f, 0}, {0.2f, 0.1f, 2 * edge});
    for (int i = 0; i < kHoppers; ++i) {
        const float x = -4.0f + 4.0f * static_cast<float>(i % 3),
                    z = -4.0f + 4.0f * static_cast<float>(i / 3);
        eng::SceneObject block =
            SampleBlock(e, {x, 0.5f, z}, {0.35f + 0.07f * i, 0.75f, 0.95f - 0.08f * i, 1});
        block.AddComponent<game::RandomAddForce>()->interval = 2;
        auto box = block.AddComponent<game::MovementRestriction>();
        box->minPos = {-kYard, 0, -kYard};
        box->maxPos = {kYard, 100, kYard};
    }
    e.CreateObject("MagicForce").AddComponent<game::MagicForce>();
}

}  // namespace content
