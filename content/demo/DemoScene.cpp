/*
 * Builds a ready-to-run test scene in one call: sky and floor, sun, flying camera, six coloured
 * groups of falling shapes, the widget canvas and looping music. The camera and the interface meet
 * only through names: DemoFlyCamera reads the joysticks that BuildUiDemo creates as "Movement" and
 * "Rotate". No handle is returned or kept once the objects exist.
 */
#include "content/demo/DemoScene.h"

#include "content/audio/GameSounds.h"
#include "content/demo/DemoFlyCamera.h"
#include "content/demo/UiDemo.h"
#include "content/game/FarGround.h"
#include "engine_api/Audio.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Input.h"
#include "engine_api/Physics.h"
#include "engine_api/Textures.h"

namespace content {

namespace {

// The position is set before the Rigidbody is added, so a dynamic shape starts simulating where it
// was placed.
eng::SceneObject Shape(eng::Engine& e, eng::PrimitiveType type, const eng::MaterialRef& m, eng::Vector3 pos,
                       bool dynamic) {
    eng::SceneObject o = eng::CreatePrimitive(e, type, m);
    o.SetPosition(pos);
    if (dynamic) o.AddComponent<eng::Rigidbody>();
    return o;
}

}  // namespace

void BuildDemoScene(eng::Engine& e) {
    e.graphics().SetSky(eng::SkyKind::Day);
    constexpr float kFloorSize = 60;  // the grass texture repeats once across it
    eng::MaterialRef grass =
        eng::MakeMaterial("Grass", {0.62f, 0.8f, 0.55f, 1}, eng::ProceduralTexture("Grass"));
    eng::SceneObject floor = eng::CreatePrimitive(e, eng::PrimitiveType::Cube, grass);
    floor.SetName("Floor");
    floor.SetTag("Floor");
    floor.SetLocalScale({kFloorSize, 1, kFloorSize});
    // A cube one unit high centred at -0.5 has its top face at y = 0, the level the block heights
    // below count from.
    floor.SetPosition({0, -0.5f, 0});
    BuildFarGround(e, kFloorSize, {}, grass);  // runs on into the haze instead of ending at an edge

    eng::SceneObject sun = e.CreateObject("Sun");
    sun.SetRotation(eng::Quaternion::Euler(48, -35, 0));
    sun.AddComponent<eng::Light>();

    eng::SceneObject cam = e.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.SetPosition({-4.5f, 4.5f, -10});
    cam.SetRotation(eng::Quaternion::Euler(16, 0, 0));
    cam.AddComponent<eng::Camera>();
    cam.AddComponent<DemoFlyCamera>();

    const eng::Color colours[] = {{0.93f, 0.3f, 0.27f, 1}, {0.22f, 0.55f, 0.95f, 1}, {0.98f, 0.78f, 0.2f, 1},
                                  {0.35f, 0.8f, 0.4f, 1},  {0.7f, 0.4f, 0.9f, 1},    {0.98f, 0.55f, 0.2f, 1}};
    eng::Texture block = eng::ProceduralTexture("ToyBlock");
    for (int i = 0; i < 6; ++i) {
        auto m = eng::MakeMaterial("Block", colours[i], block);
        // Stacks are 3, 2, 1, 3, 2, 1 blocks high for i = 0 to 5. Centres at 0.5, 1.5 and 2.5 let
        // unit cubes rest face to face without overlapping.
        for (int level = 0; level < 3 - i % 3; ++level)
            Shape(e, eng::PrimitiveType::Cube, m, {-4.0f + 1.6f * static_cast<float>(i), 0.5f + level, 1.5f},
                  true);
        // The sphere hangs 2.5 units in front of its stack, so it drops past the blocks.
        Shape(e, eng::PrimitiveType::Sphere, m, {-4.0f + 1.6f * static_cast<float>(i), 3.5f, -1.0f}, true);
    }

    BuildUiDemo(e);

    eng::SceneObject music = e.CreateObject("DemoMusic");
    auto source = music.AddComponent<eng::AudioSource>();
    GameSounds sounds;
    source->clip = sounds.Get("music_sandbox");
    source->loop = true;
    source->SetVolume(0.6f);
    source->playOnAwake = true;
}

}  // namespace content
