// The graphics system on an offscreen window: scenes of scene objects drawn, batched and captured.

#include <memory>

#include "engine_api/Textures.h"
#include "render/glue/GlueFixture.h"
#include "support/PngImage.h"

namespace gluetest {
namespace {

using eng::Color;
using eng::Vector3;

using Png = testsupport::PngImage;
using testsupport::LoadPng;

// Builds a scene with known colours at known places and turns a rendered frame into pixels, so
// that the tests can judge what was really drawn.
class WindowedScene : public WindowedGraphics {
  protected:
    /// A grassy floor, a few lit toy blocks and a ball, seen by a raised camera tagged MainCamera.
    void BuildScene() {
        auto& g = engine->graphics();
        auto floor = eng::MakeMaterial("Floor", {0.55f, 0.75f, 0.45f}, eng::ProceduralTexture("Checker"));
        floor->textureScale = {4, 4};
        // The plane mesh is 10 units wide, so a scale of 4 makes it 40. Centred on z = 4 it
        // reaches from -16 to 24 and passes under the camera at z = -6, which puts floor at the
        // bottom of the picture.
        MakeRendered(*engine, g.Primitive(eng::PrimitiveType::Plane), floor, {0, 0, 4}, {4, 1, 4});
        auto blocks = eng::MakeMaterial("Blocks", Color::White(), eng::ProceduralTexture("ToyBlock"));
        const Color palette[] = {
            {0.95f, 0.3f, 0.25f}, {0.25f, 0.55f, 0.95f}, {1, 0.8f, 0.2f}, {0.35f, 0.8f, 0.4f}};
        // Every third block is raised by one unit and odd ones stand one unit further back. For i
        // = 3 the position is (-0.3, 1.5, 4).
        for (int i = 0; i < 8; ++i) {
            eng::SceneObject b =
                MakeRendered(*engine, g.Primitive(eng::PrimitiveType::Cube), blocks,
                             {-3.0f + i * 0.9f, 0.5f + (i % 3 == 0 ? 1.0f : 0.0f), 3.0f + (i % 2)});
            b.SetEulerAngles({0, i * 17.0f, 0});
            // The tint belongs to the renderer, so eight blocks in four colours still share one
            // material.
            b.GetComponent<eng::MeshRenderer>()->tint = palette[i % 4];
        }
        // A ball of diameter 1.5 with its centre at height 0.75 just touches the floor.
        MakeRendered(*engine, g.Primitive(eng::PrimitiveType::Sphere),
                     eng::MakeMaterial("Ball", {0.7f, 0.45f, 0.9f}), {1.5f, 0.75f, 1.0f}, {1.5f, 1.5f, 1.5f});
        MakeCamera(*engine, {0, 3.2f, -6}, {0, 0.8f, 3});
        eng::SceneObject sun = engine->CreateObject("Sun");
        sun.SetEulerAngles({50, -30, 0});
        sun.AddComponent<eng::Light>();
    }
    // A screenshot request is served by a frame, so one has to run between the request and reading
    // the file.
    Png Shot(const std::string& name) {
        std::string path = dir + "/" + name;
        engine->graphics().RequestScreenshot(path);
        Frames(1);
        return LoadPng(path);
    }
};

TEST_F(WindowedScene, SceneObjectsRenderToAScreenshotWithSkyAboveAndFloorBelow) {
    EXPECT_TRUE(engine->graphics().hasContext());
    EXPECT_EQ(engine->graphics().screenSize(), (eng::Vector2{kWidth, kHeight}));
    BuildScene();
    Frames(1);
    Png png = Shot("scene.png");
    // The size must be right before rows are averaged, as the row ranges below are worked out from
    // kHeight.
    ASSERT_EQ(png.width, kWidth);
    ASSERT_EQ(png.height, kHeight);
    EXPECT_GT(engine->graphics().drawCalls(), 0);
    // Row 0 is the top of the picture. A mean over 8 rows evens out single pixels.
    Color top = png.RowsMean(0, 8), bottom = png.RowsMean(kHeight - 8, kHeight);
    EXPECT_GT(top.b, top.r + 0.05f) << "blue sky at the top";
    EXPECT_GT(bottom.g, bottom.b + 0.05f) << "green floor at the bottom";
    // Not uniform: the blocks add many distinct colours between sky and floor.
    int distinct = 0;
    // One flag for each possible key: three channels of 4 bits make 4096.
    std::vector<bool> seen(1 << 12);
    for (size_t i = 0; i < png.rgba.size(); i += 4) {
        // Dropping the low 4 bits of each channel makes near-equal shades count as one.
        // (200,100,50) becomes 12, 6 and 3, which is key 3171.
        int key = (png.rgba[i] >> 4) << 8 | (png.rgba[i + 1] >> 4) << 4 | (png.rgba[i + 2] >> 4);
        if (!seen[key]) seen[key] = true, ++distinct;
    }
    EXPECT_GT(distinct, 50);

    // Scene and camera stay the same, so the sky is the only thing changed between the two
    // pictures. The single frame inside Shot must already show it.
    engine->graphics().SetSky(eng::SkyKind::Night);
    Png night = Shot("night.png");
    ASSERT_EQ(night.width, kWidth);
    Color nightTop = night.RowsMean(0, 8);
    EXPECT_LT(nightTop.r + nightTop.g + nightTop.b, 0.5f * (top.r + top.g + top.b)) << "night sky is dark";
}

TEST_F(WindowedScene, DrawCallsDoNotGrowWithObjectsSharingMeshAndMaterial) {
    auto mat = eng::MakeMaterial("Blocks", {0.8f, 0.5f, 0.3f});
    eng::Mesh cube = engine->graphics().Primitive(eng::PrimitiveType::Cube);
    MakeCamera(*engine, {0, 30, -40}, {0, 0, 0});
    // Here n is the total to reach, not the number to add: spawn(1000, 10) makes the 990 objects
    // from 10 to 999.
    auto spawn = [&](int n, int from) {
        // Rows of 32 at a spacing of 1.5, then a new layer after 1024. Object 33 lands at (-22.5,
        // 0.5, -22.5).
        for (int i = from; i < n; ++i)
            MakeRendered(*engine, cube, mat,
                         {(i % 32) * 1.5f - 24, 0.5f + (i / 1024) * 1.0f, (i / 32 % 32) * 1.5f - 24});
    };
    spawn(10, 0);
    Frames(2);  // the first frame also bakes the sky
    int ten = engine->graphics().drawCalls();
    EXPECT_EQ(system->lastInstances(), 10);
    spawn(1000, 10);
    Frames(2);  // the second frame at rest keeps the shadow map, as the one counted above did
    EXPECT_EQ(system->lastInstances(), 1000);
    // The counts must be equal, not just close: one extra call for 990 more objects would already
    // mean that batches are being split.
    EXPECT_EQ(engine->graphics().drawCalls(), ten);
}

TEST_F(WindowedScene, DestroyedRenderersAndDeadMeshesAreNotDrawnAndFreed) {
    MakeCamera(*engine, {0, 2, -5}, {0, 0, 0});
    // A copy under its own pointer, as the shared sphere may be held elsewhere and would then not
    // die with the renderer.
    auto mesh = std::make_shared<eng::MeshData>(*engine->graphics().Primitive(eng::PrimitiveType::Sphere));
    // A renderer without a material is drawn as well; it is one of the two instances counted
    // below.
    eng::SceneObject keep =
        MakeRendered(*engine, engine->graphics().Primitive(eng::PrimitiveType::Cube), nullptr, {1, 0, 0});
    eng::SceneObject own = MakeRendered(*engine, mesh, eng::MakeMaterial("Own", Color::Red()), {-1, 0, 0});
    mesh.reset();  // the renderer holds the only reference now
    Frames(1);
    EXPECT_EQ(system->lastInstances(), 2);
    // Read after a frame that drew both objects, so that the resources of both are in the count.
    size_t held = system->cachedResources();

    // Only the component is destroyed and its scene object stays. A single frame has to carry out
    // the removal, leave it out of the drawing and free what it held.
    engine->Destroy(own.GetComponent<eng::MeshRenderer>().get());
    Frames(1);
    EXPECT_EQ(system->lastInstances(), 1) << "destroyed during the frame, not drawn in it";
    EXPECT_EQ(system->cachedResources(), held - 2) << "its mesh and material were freed";

    // A disabled renderer still exists but adds no instance.
    keep.GetComponent<eng::MeshRenderer>()->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(system->lastInstances(), 0);
}

}  // namespace
}  // namespace gluetest
