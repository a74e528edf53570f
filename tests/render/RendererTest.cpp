// Rendering into an offscreen GL context: picture content and instanced draw-call counts.
#include <gtest/gtest.h>

#include <filesystem>

#include "DemoScene.h"
#include "GlFixture.h"
#include "engine/render/Screenshot.h"
#include "support/Fixture.h"

namespace eng::gfx::test {
namespace {

struct RegionStats {
    float r = 0, g = 0, b = 0, variance = 0;
};

// Mean colour (0..1) and luminance variance of the rows [y0, y1) of an image.
RegionStats Region(const ImageData& img, int y0, int y1) {
    RegionStats s;
    double sum[3] = {}, lum = 0, lum2 = 0;
    size_t n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint8_t* p = &img.pixels[(static_cast<size_t>(y) * img.width + x) * 4];
            for (int c = 0; c < 3; ++c) sum[c] += p[c] / 255.0;
            double l = (p[0] + p[1] + p[2]) / (3 * 255.0);
            lum += l;
            lum2 += l * l;
            ++n;
        }
    s.r = static_cast<float>(sum[0] / n), s.g = static_cast<float>(sum[1] / n),
    s.b = static_cast<float>(sum[2] / n);
    s.variance = static_cast<float>(lum2 / n - (lum / n) * (lum / n));
    return s;
}

using RendererTest = GlFixture;

TEST_F(RendererTest, DemoSceneHasSkyAboveFloorBelowAndDetail) {
    DemoScene scene(*renderer);
    RenderList list;
    scene.Fill(list, kWidth, kHeight);
    renderer->Render(list);
    ImageData img = Screenshot::Capture(kWidth, kHeight);
    ASSERT_TRUE(img.IsValid());
    std::filesystem::path dir = testsupport::TempDir("render");
    ASSERT_TRUE(Screenshot::WritePng((dir / "demo.png").string(), img));
    EXPECT_GT(std::filesystem::file_size(dir / "demo.png"), 1000u);

    RegionStats all = Region(img, 0, kHeight);
    EXPECT_GT(all.variance, 0.002f) << "image is (nearly) uniform";
    RegionStats top = Region(img, 0, kHeight / 8);
    EXPECT_GT(top.b, top.r + 0.1f) << "top should be blue sky";
    EXPECT_GT(top.b, 0.5f);
    RegionStats bottom = Region(img, kHeight * 7 / 8, kHeight);
    EXPECT_GT(bottom.g, bottom.b) << "bottom should be the greenish floor, not sky";
    EXPECT_GT(bottom.r + bottom.g + bottom.b, 0.6f) << "floor is lit";
    EXPECT_GT(renderer->Stats().drawCalls, 0);
}

TEST_F(RendererTest, DrawCallsDoNotGrowWithInstanceCount) {
    DemoScene scene(*renderer);
    auto drawCalls = [&](int n) {
        RenderList list;
        scene.Fill(list, kWidth, kHeight);
        list.Clear();
        list.instances.push_back(
            DemoScene::Instance(scene.floor, scene.ground, {0, 0, 10}, {}, Vector3::One(), {}));
        int side = 1;
        while (side * side < n) ++side;
        for (int i = 0; i < n; ++i)
            list.instances.push_back(DemoScene::Instance(
                scene.box, scene.blocks, {(i % side - side / 2) * 0.3f, 0.1f, 2 + (i / side) * 0.3f}, {},
                {0.2f, 0.2f, 0.2f}, Color::White()));
        renderer->Render(list);
        return renderer->Stats();
    };
    drawCalls(1);  // the first frame also bakes the sky
    RenderStats few = drawCalls(10), many = drawCalls(1000);
    // The floor is split around where shadows can fall, which may take a draw more or less with
    // the casters' spread; the count does not grow with the number of instances.
    EXPECT_LE(many.drawCalls, few.drawCalls);
    EXPECT_GE(many.drawCalls, few.drawCalls - 2);
    EXPECT_EQ(few.shadowDrawCalls, many.shadowDrawCalls);
    EXPECT_GT(many.shadowDrawCalls, 0) << "boxes cast shadows";
    EXPECT_EQ(few.batches, 2);
    EXPECT_GT(many.instances, 500) << "most boxes are in view";
}

TEST_F(RendererTest, WritesDemoPictureForInspection) {
    // Full-size picture of the playground for a human to look at.
    window.reset();
    WindowSettings ws;
    ws.width = 1280;
    ws.height = 720;
    ws.hidden = true;
    renderer.reset();
    window = Window::Create(ws);
    ASSERT_NE(window, nullptr);
    renderer = Renderer::Create(window->ContextInfo());
    ASSERT_NE(renderer, nullptr);
    RenderSettings rs;
    rs.msaaSamples = 4;
    rs.shadowResolution = 2048;
    renderer->SetSettings(rs);
    DemoScene scene(*renderer);
    RenderList list;
    scene.Fill(list, 1280, 720);
    renderer->Render(list);
    EXPECT_TRUE(Screenshot::Save("/tmp/render_demo.png", 1280, 720));
}

}  // namespace
}  // namespace eng::gfx::test
