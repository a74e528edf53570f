// The interface pass on top of a rendered frame.
#include <gtest/gtest.h>
#include <imgui.h>

#include "GlFixture.h"
#include "engine/render/ImGuiContextScope.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/render/Screenshot.h"

namespace eng::gfx::test {
namespace {

TEST(ImGuiContextScope, MakesAHeadlessContextWithFontsAndOnlyDestroysItsOwn) {
    // Needs a clean start: a context left behind by an earlier test in the same process would make
    // the outer scope a mere guest and fail the checks below.
    ASSERT_EQ(ImGui::GetCurrentContext(), nullptr);
    {
        ImGuiContextScope outer;
        EXPECT_TRUE(outer.OwnsContext());
        EXPECT_TRUE(ImGui::GetIO().Fonts->IsBuilt());
        {
            // A context already exists here, so this scope borrows it and must leave it alone when
            // it ends.
            ImGuiContextScope inner;
            EXPECT_FALSE(inner.OwnsContext());
        }
        EXPECT_NE(ImGui::GetCurrentContext(), nullptr) << "inner scope must not destroy the outer context";
    }
    EXPECT_EQ(ImGui::GetCurrentContext(), nullptr);
}

using ImGuiLayerTest = GlFixture;

TEST_F(ImGuiLayerTest, DrawsAWindowOverTheScene) {
    // Being local, the layer is destroyed before TearDown releases the window it was made from.
    auto layer = ImGuiLayer::Create(*window);
    ASSERT_NE(layer, nullptr);
    RenderList list;
    list.sky = SkyKind::Color;
    list.clearColor = {0, 0, 0};
    list.camera.viewportWidth = kWidth;
    list.camera.viewportHeight = kHeight;
    for (int frame = 0; frame < 2; ++frame) {  // the first frame only measures the window
        // The scene goes first so that the interface lands on top of it; ImGui calls belong
        // between BeginFrame and EndFrame.
        renderer->Render(list);
        layer->BeginFrame();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(kWidth, kHeight));
        ImGui::Begin("Panel");
        ImGui::Text("Hello");
        ImGui::End();
        layer->EndFrame();
    }
    ImageData img = Screenshot::Capture(kWidth, kHeight);
    ASSERT_TRUE(img.IsValid());
    long lit = 0;
    // Steps over four bytes per pixel and ignores alpha. A pixel counts when its channels add up
    // to more than 30, which the black clear colour never reaches.
    for (size_t i = 0; i < img.pixels.size(); i += 4)
        lit += img.pixels[i] + img.pixels[i + 1] + img.pixels[i + 2] > 30;
    // Half the picture is 28800 of 57600 pixels, far more than the text alone could light.
    EXPECT_GT(lit, kWidth * kHeight / 2) << "the ImGui window background should cover the black frame";
}

}  // namespace
}  // namespace eng::gfx::test
