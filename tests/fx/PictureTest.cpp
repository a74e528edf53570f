// Object pictures drawn on the CPU for interface buttons, and the decoration that wraps a mesh.

#include <gtest/gtest.h>

#include "engine/render/InstallGraphics.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/MeshEffect.h"
#include "engine_api/Picture.h"
#include "support/Fixture.h"

namespace {

using eng::SceneObject;
using eng::Vector3;

class PictureTest : public ::testing::Test {
  protected:
    // Graphics are installed before any test body runs, because RedBox takes its cube mesh from
    // engine.graphics().
    PictureTest() : engine(testsupport::EngineOptionsFor("picture")) {
        engine.log().SetEcho(false);
        eng::GraphicsOptions g;
        eng::InstallGraphics(engine, g);
    }
    /// A template: a red box two wide and one high, resting on its origin.
    SceneObject RedBox() {
        SceneObject t = engine.CreateTemplate("RedBox");
        SceneObject part = engine.CreateTemplateChild("Part", t);
        // The mesh sits on a child raised by half its height, so the box spans x from -1 to 1 and
        // y from 0 to 1 around the template's origin.
        part.SetLocalPosition({0, 0.5f, 0});
        part.SetLocalScale({2, 1, 1});
        auto r = part.AddComponent<eng::MeshRenderer>();
        r->mesh = engine.graphics().Primitive(eng::PrimitiveType::Cube);
        r->sharedMaterial = eng::MakeMaterial("Red", {1, 0, 0, 1});
        return t;
    }
    eng::Engine engine;
};

const uint8_t* Pixel(const eng::TextureData& t, int x, int y) {
    // Pixels are stored row by row with four bytes each, alpha last. In a 48-wide picture (24, 24)
    // starts at (24 * 48 + 24) * 4 = 4704. The pointer is valid only as long as the texture's
    // pixels are.
    return &t.pixels[(static_cast<size_t>(y) * static_cast<size_t>(t.width) + static_cast<size_t>(x)) * 4];
}

TEST_F(PictureTest, ATemplateIsDrawnFramedAndLitOnAClearBackground) {
    eng::PictureView view;
    view.size = 48;
    eng::Texture picture = eng::RenderPicture(RedBox(), view);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, 48);
    ASSERT_EQ(picture->pixels.size(), 48u * 48u * 4u);
    const uint8_t* centre = Pixel(*picture, 24, 24);
    EXPECT_EQ(centre[3], 255) << "the box covers the middle";
    EXPECT_GT(centre[0], 100);
    EXPECT_LT(centre[1], 40) << "red, lit";
    EXPECT_EQ(Pixel(*picture, 0, 0)[3], 0) << "the corners stay clear";
    // Framed: the box spans most of the picture's width.
    int covered = 0;
    // Each comparison adds 0 or 1, so this counts the mostly opaque pixels in the middle row.
    for (int x = 0; x < 48; ++x) covered += Pixel(*picture, x, 24)[3] > 128;
    EXPECT_GT(covered, 30);
    // Turned upright by a quarter turn about z, the wide box is tall instead.
    view.turn = eng::Quaternion::Euler(0, 0, 90);
    view.yaw = 0;
    view.pitch = 0;
    // The template is looked up by name because calling RedBox again would create a second one.
    eng::Texture turned = eng::RenderPicture(engine.FindTemplate("RedBox"), view);
    ASSERT_TRUE(turned);
    int tall = 0, wide = 0;
    for (int i = 0; i < 48; ++i) {
        tall += Pixel(*turned, 24, i)[3] > 128;
        wide += Pixel(*turned, i, 24)[3] > 128;
    }
    EXPECT_GT(tall, wide);
}

TEST_F(PictureTest, NothingToDrawGivesNoPicture) {
    // A null object and a template without a mesh both give an empty texture handle.
    EXPECT_FALSE(eng::RenderPicture({}));
    EXPECT_FALSE(eng::RenderPicture(engine.CreateTemplate("Empty")));
}

TEST_F(PictureTest, AMeshEffectWrapsItsTargetAndFollowsIt) {
    SceneObject box = engine.Instantiate(RedBox(), {5, 0, 0}, eng::Quaternion::Identity());
    SceneObject shell = engine.CreateObject("Shell");
    auto effect = shell.AddComponent<eng::MeshEffect>();
    effect->margin = 0.1f;
    effect->FitTo(box);
    EXPECT_EQ(shell.parent(), box);
    EXPECT_NEAR(shell.localPosition().y, 0.5f, 1e-4);
    // The margin is a share of the size, not a distance: 2 * 1.1 = 2.2 and 1 * 1.1 = 1.1, where
    // adding 0.1 on each side would make the height 1.2.
    EXPECT_NEAR(shell.localScale().x, 2.2f, 1e-4);
    EXPECT_NEAR(shell.localScale().y, 1.1f, 1e-4);
    box.SetPosition({0, 3, 0});
    // The shell follows as a child of the box, with no second FitTo: 3 + 0.5 = 3.5.
    EXPECT_NEAR(shell.position().y, 3.5f, 1e-4);
}

}  // namespace
