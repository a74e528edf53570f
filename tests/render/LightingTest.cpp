// Lighting read back from an offscreen GL context: shadows on a floor made of a single large quad,
// point lights, distance haze, and particles that fade where they meet the floor.
#include <gtest/gtest.h>

#include "GlFixture.h"
#include "engine/render/CameraMath.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/Screenshot.h"
#include "engine/render/gfx/ShadowMapChanges.h"

namespace eng::gfx::test {
namespace {

class LightingTest : public GlFixture {
  protected:
    void SetUp() override {
        GlFixture::SetUp();
        if (!renderer) return;
        floorMesh = renderer->CreateMesh(MeshFactory::Plane(400, 400, 1, 1));  // two triangles
        box = renderer->CreateMesh(MeshFactory::Box());
        Material g;
        g.castShadows = false;
        g.color = {0.8f, 0.8f, 0.8f, 1};
        ground = renderer->CreateMaterial(g);
        solid = renderer->CreateMaterial(Material{});
        list.sky = SkyKind::Color;
        list.camera.position = {0, 12, -12};
        list.camera.rotation = Quaternion::Euler(45, 0, 0);
        list.camera.viewportWidth = kWidth;
        list.camera.viewportHeight = kHeight;
        list.light.direction = Vector3{0, -1, 0};
        list.instances.push_back({floorMesh, ground,
                                  Matrix4x4::TRS({}, Quaternion::Identity(), Vector3::One()), Color::White(),
                                  Color::Clear()});
    }
    // Mean brightness (0..1) of a 5x5 pixel patch around the screen point of `world`.
    float Brightness(const ImageData& img, Vector3 world) const {
        Vector3 s = WorldToScreenPoint(list.camera, world);
        int cx = static_cast<int>(s.x), cy = static_cast<int>(s.y);
        double sum = 0;
        int n = 0;
        for (int y = cy - 2; y <= cy + 2; ++y)
            for (int x = cx - 2; x <= cx + 2; ++x) {
                if (x < 0 || y < 0 || x >= img.width || y >= img.height) continue;
                const uint8_t* p = &img.pixels[(static_cast<size_t>(y) * img.width + x) * 4];
                sum += (p[0] + p[1] + p[2]) / (3 * 255.0);
                ++n;
            }
        return n ? static_cast<float>(sum / n) : -1;
    }
    ImageData Draw() {
        renderer->Render(list);
        return Screenshot::Capture(kWidth, kHeight);
    }

    MeshId floorMesh, box;
    MaterialId ground, solid;
    RenderList list;
};

TEST_F(LightingTest, ABoxShadowsALargeOneQuadFloorAtEveryShadowSetting) {
    // A raised box so that its shadow shows on the floor beside, not under, its own footprint.
    Matrix4x4 m = Matrix4x4::TRS({0, 3, 0}, Quaternion::Identity(), {2, 1, 2});
    list.instances.push_back({box, solid, m, Color::White(), Color::Clear()});
    list.light.direction = Vector3{0.0f, -1.0f, 0.6f}.Normalized();  // the shadow falls towards +z
    for (int resolution : {512, 1024, 2048}) {
        RenderSettings s;
        s.shadowResolution = resolution;
        s.softShadows = resolution == 2048;
        renderer->SetSettings(s);
        ImageData img = Draw();
        ASSERT_TRUE(img.IsValid());
        float shadowed = Brightness(img, {0, 0, 1.8f});
        float open = Brightness(img, {4, 0, 1.8f});
        EXPECT_LT(shadowed, open * 0.8f) << "shadow at " << resolution;
    }
}

TEST_F(LightingTest, TheShadowMapIsKeptWhileAtRestAndRedrawnWhenACasterMoves) {
    list.instances.push_back({box, solid, Matrix4x4::TRS({0, 3, 0}, Quaternion::Identity(), {2, 1, 2}),
                              Color::White(), Color::Clear()});
    list.light.direction = Vector3{0.0f, -1.0f, 0.6f}.Normalized();
    renderer->SetSettings(RenderSettings{});
    Draw();
    EXPECT_GT(renderer->Stats().shadowDrawCalls, 0);
    ImageData before = Draw();
    EXPECT_EQ(renderer->Stats().shadowDrawCalls, 0) << "nothing moved: the map is kept";
    list.instances.back().model.m[3][0] += 0.002f;
    Draw();
    EXPECT_EQ(renderer->Stats().shadowDrawCalls, 0) << "a body creeping as it settles counts as at rest";
    list.instances.back().model = Matrix4x4::TRS({6, 3, 0}, Quaternion::Identity(), {2, 1, 2});
    ImageData after = Draw();
    EXPECT_GT(renderer->Stats().shadowDrawCalls, 0) << "a caster moved";
    EXPECT_LT(Brightness(before, {0, 0, 1.8f}), Brightness(before, {6, 0, 1.8f}) * 0.8f);
    EXPECT_LT(Brightness(after, {6, 0, 1.8f}), Brightness(after, {0, 0, 1.8f}) * 0.8f)
        << "the shadow followed";
}

TEST_F(LightingTest, AMovedCasterRedrawsOnlyItsPartOfTheMapAndLeavesNoStaleShadow) {
    // Two rows of five raised boxes, the light throwing each shadow 1.8 units towards +z, and one
    // box high above them that falls.
    list.light.direction = Vector3{0.0f, -1.0f, 0.6f}.Normalized();
    auto at = [](float x, float z) { return Matrix4x4::TRS({x, 3, z}, Quaternion::Identity(), {2, 1, 2}); };
    for (float z : {0.0f, 6.0f})
        for (float x : {-8.0f, -4.0f, 0.0f, 4.0f, 8.0f})
            list.instances.push_back({box, solid, at(x, z), Color::White(), Color::Clear()});
    list.instances.push_back({box, solid, at(0, 3), Color::White(), Color::Clear()});
    list.instances.back().model.m[3][1] = 12.0f;
    const size_t middle = 3;  // the floor, then the box at x = 0 of the first row
    struct Step {
        const char* what;
        int restFirst;  // frames without change before it, after which the casters count as resting
        void (*change)(RenderList&, size_t);
    };
    const int rest = kShadowRestFrames;
    const Step steps[] = {
        {"falling", 0, [](RenderList& l, size_t) { l.instances.back().model.m[3][1] = 10.0f; }},
        {"falling further", 0, [](RenderList& l, size_t) { l.instances.back().model.m[3][1] = 8.0f; }},
        {"moved sideways from rest", rest,
         [](RenderList& l, size_t i) { l.instances[i].model.m[3][0] = 2.0f; }},
        {"moved back", 0, [](RenderList& l, size_t i) { l.instances[i].model.m[3][0] = 0.0f; }},
        {"removed", rest, [](RenderList& l, size_t i) { l.instances.erase(l.instances.begin() + i); }},
        {"added again", 0,
         [](RenderList& l, size_t i) {
             l.instances.insert(l.instances.begin() + i, l.instances[i]);
             l.instances[i].model.m[3][0] = 0.0f;
         }},
        {"resting again", rest, [](RenderList&, size_t) {}},
    };
    const std::vector<RenderInstance> start = list.instances;
    for (bool soft : {false, true}) {
        list.instances = start;
        RenderSettings s;
        s.shadowResolution = soft ? 2048 : 1024;
        s.softShadows = soft;
        renderer->SetSettings(s);
        Draw();
        for (const Step& step : steps) {
            for (int f = 0; f < step.restFirst; ++f) renderer->Render(list);
            step.change(list, middle);
            ImageData updated = Draw();
            const RenderStats stats = renderer->Stats();
            renderer->SetSettings(s);  // forgets the map: the next frame draws it whole
            ImageData whole = Draw();
            EXPECT_LT(stats.shadowCasters, renderer->Stats().shadowCasters) << step.what << ": only a part";
            ASSERT_EQ(updated.pixels.size(), whole.pixels.size());
            EXPECT_TRUE(updated.pixels == whole.pixels)
                << step.what << ": the same picture as a whole redraw";
            if (step.change == steps[2].change) {
                EXPECT_GT(Brightness(updated, {-0.6f, 0, 1.8f}), Brightness(updated, {2.6f, 0, 1.8f}) + 0.1f)
                    << "the old shadow went, the new one is there";
            }
        }
    }
}

TEST_F(LightingTest, AShadowMapSquareThatShrinksLeavesNoOldShadowBeyondIt) {
    // Boxes far apart take a large part of the map; when only the middle one is left the map's
    // used square shrinks, and what the wide scene left beyond it must not darken the floor.
    list.light.direction = Vector3{0.0f, -1.0f, 0.6f}.Normalized();
    for (float x : {-7.0f, 0.0f, 7.0f})
        list.instances.push_back({box, solid, Matrix4x4::TRS({x, 3, 0}, Quaternion::Identity(), {2, 1, 2}),
                                  Color::White(), Color::Clear()});
    RenderSettings s;
    s.shadowResolution = 1024;
    s.softShadows = false;
    renderer->SetSettings(s);
    Draw();
    list.instances.erase(list.instances.begin() + 1);  // the box at x = -7
    list.instances.pop_back();                         // and at x = 7
    ImageData shrunk = Draw();
    s.shadowResolution = 512;
    renderer->SetSettings(s);
    s.shadowResolution = 1024;
    renderer->SetSettings(s);  // a new map, drawn for the middle box alone
    ImageData fresh = Draw();
    EXPECT_TRUE(shrunk.pixels == fresh.pixels);
    EXPECT_NEAR(Brightness(shrunk, {7, 0, 1.8f}), Brightness(shrunk, {9, 0, 4}), 0.02f) << "no shadow left";
}

TEST_F(LightingTest, LargeFloorsLookUpShadowsOnlyWhereTheyFallAndLookTheSameEverywhere) {
    // A floor drawn alone is split into a shadowed part around the casters' shadows and unshadowed
    // parts elsewhere; a hidden second floor in the same batch turns the split off, which gives the
    // picture to compare with: the same pixels, the shadow in place, no seam at the split's edges.
    struct Case {
        const char* what;
        Vector3 caster;
        Vector3 light;
        bool slabFloor;
        bool soft;
    };
    const Case cases[] = {
        {"raised box, slanted sun", {0, 3, 0}, {0, -1, 0.6f}, false, false},
        {"low sun, long shadow towards the camera", {2, 2, 6}, {0.3f, -0.5f, -1}, false, true},
        {"caster at the edge of the view on a slab", {11, 1, 2}, {-0.5f, -1, 0.2f}, true, false},
        {"caster near the camera on a slab", {0, 7, -5}, {0.2f, -1, 0.4f}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RenderSettings s;
        s.shadowResolution = 1024;
        s.softShadows = c.soft;
        renderer->SetSettings(s);
        list.light.direction = c.light.Normalized();
        list.instances.clear();
        Matrix4x4 floor = c.slabFloor ? Matrix4x4::TRS({0, -0.5f, 0}, Quaternion::Identity(), {200, 1, 200})
                                      : Matrix4x4::TRS({}, Quaternion::Identity(), Vector3::One());
        Matrix4x4 hidden = c.slabFloor ? Matrix4x4::TRS({0, -3.5f, 0}, Quaternion::Identity(), {200, 1, 200})
                                       : Matrix4x4::TRS({0, -3, 0}, Quaternion::Identity(), Vector3::One());
        MeshId floorOf = c.slabFloor ? box : floorMesh;  // a slab like the game's, or one quad
        list.instances.push_back({floorOf, ground, floor, Color::White(), Color::Clear()});
        list.instances.push_back({box, solid, Matrix4x4::TRS(c.caster, Quaternion::Identity(), {2, 1, 2}),
                                  Color::White(), Color::Clear()});
        ImageData split = Draw();
        const RenderStats& stats = renderer->Stats();
        int splitDraws = stats.drawCalls - stats.shadowDrawCalls;
        list.instances.push_back({floorOf, ground, hidden, Color::White(), Color::Clear()});
        ImageData whole = Draw();
        EXPECT_GT(splitDraws, stats.drawCalls - stats.shadowDrawCalls) << "the floor was split";
        int differing = 0;
        for (size_t i = 0; i < split.pixels.size(); ++i)
            if (std::abs(split.pixels[i] - whole.pixels[i]) > 1) ++differing;
        EXPECT_EQ(differing, 0);
        // The shadow on the floor where the light through the caster's centre meets it.
        Vector3 l = c.light.Normalized();
        Vector3 shade = c.caster + l * (c.caster.y / -l.y);
        Vector3 open = shade + Vector3{l.z, 0, -l.x}.Normalized() * 4.0f;
        EXPECT_LT(Brightness(split, shade), Brightness(split, open) * 0.8f);
    }
}

TEST_F(LightingTest, ACheckerFloorDrawnFromItsPatternLooksLikeItsImage) {
    // The same soft checker sampled from its image and drawn from its pattern, near (large squares)
    // and looking out to where the squares shrink below a pixel, lit, shadowed and not.
    using Textures = ProceduralTextures;
    TextureOptions pattern;
    pattern.checker = {Textures::kCheckerCells, Textures::kCheckerLight, Textures::kCheckerDark};
    Material m;
    m.castShadows = false;
    m.glossiness = 0.1f;
    m.color = {0.72f, 0.87f, 0.64f, 1};
    m.textureScale = {100, 100};  // a 4-unit repeat on the 400-unit floor, as the game's
    m.texture = renderer->CreateTexture(Textures::SoftChecker());
    MaterialId sampled = renderer->CreateMaterial(m);
    m.texture = renderer->CreateTexture(Textures::SoftChecker(), pattern);
    MaterialId drawn = renderer->CreateMaterial(m);
    list.instances.push_back({box, solid, Matrix4x4::TRS({0, 1, 2}, Quaternion::Identity(), Vector3::One()),
                              Color::White(), Color::Clear()});
    list.light.direction = Vector3{0.3f, -1.0f, 0.5f}.Normalized();
    for (float pitch : {60.0f, 12.0f}) {
        SCOPED_TRACE(pitch);
        list.camera.position = {0, 4, -4};
        list.camera.rotation = Quaternion::Euler(pitch, 0, 0);
        list.instances[0].material = sampled;
        ImageData image = Draw();
        list.instances[0].material = drawn;
        ImageData procedural = Draw();
        ASSERT_EQ(image.pixels.size(), procedural.pixels.size());
        int far = 0;
        double sum = 0;
        for (size_t i = 0; i < image.pixels.size(); ++i) {
            int d = std::abs(image.pixels[i] - procedural.pixels[i]);
            sum += d;
            if (d > 24) ++far;
        }
        EXPECT_LT(sum / static_cast<double>(image.pixels.size()), 3.0) << "mean difference per channel";
        EXPECT_LT(far, static_cast<int>(image.pixels.size() / 50)) << "channels far off";
    }
}

TEST_F(LightingTest, PointLightBrightensItsSurroundingsOnlyWithinItsRange) {
    list.light.intensity = 0.05f;
    list.ambient.intensity = 0.1f;
    ImageData dark = Draw();
    list.pointLights.push_back({{0, 1, 0}, {1, 0.7f, 0.4f, 1}, 4, 6});
    ImageData lit = Draw();
    EXPECT_GT(Brightness(lit, {0, 0, 0}), Brightness(dark, {0, 0, 0}) + 0.2f);
    EXPECT_NEAR(Brightness(lit, {9, 0, 5}), Brightness(dark, {9, 0, 5}), 0.02f) << "beyond its range";
    EXPECT_EQ(renderer->Stats().pointLights, 1);
    for (int i = 0; i < 20; ++i) list.pointLights.push_back({{100.0f + i, 1, 0}, Color::White(), 1, 2});
    Draw();
    EXPECT_EQ(renderer->Stats().pointLights, kMaxPointLights) << "bounded, nearest kept";
    ImageData bounded = Draw();
    EXPECT_GT(Brightness(bounded, {0, 0, 0}), Brightness(dark, {0, 0, 0}) + 0.2f) << "the nearest is kept";
}

TEST_F(LightingTest, HazeTakesTheFogColourWithDistance) {
    list.fog.enabled = true;
    list.fog.color = {0.2f, 0.4f, 0.9f};
    list.fog.start = 30;
    list.fog.end = 90;
    list.camera.rotation = Quaternion::Euler(20, 0, 0);
    ImageData img = Draw();
    const auto pixel = [&](Vector3 w) {
        Vector3 s = WorldToScreenPoint(list.camera, w);
        return &img.pixels[(static_cast<size_t>(s.y) * img.width + static_cast<int>(s.x)) * 4];
    };
    const uint8_t* near = pixel({0, 0, 5});
    const uint8_t* far = pixel({0, 0, 110});
    EXPECT_NEAR(far[0], 51, 8) << "far floor is the haze";
    EXPECT_NEAR(far[2], 230, 8);
    EXPECT_LT(std::abs(near[2] - near[0]), 30) << "near floor keeps its own grey";
}

TEST_F(LightingTest, EachMaterialKeepsItsOwnColourEmissionAndUnlitFlagInOneFrame) {
    // Glossy and matte surfaces take different programs; each draw hands its material's values on.
    Material plain, glowing, unlit, matteGlowing;
    plain.color = glowing.color = matteGlowing.color = {0.5f, 0.1f, 0.1f, 1};
    glowing.emissionColor = matteGlowing.emissionColor = {0, 0.4f, 0, 0};
    matteGlowing.glossiness = 0;
    unlit.color = {0.2f, 0.3f, 0.9f, 1};
    unlit.unlit = true;
    const MaterialId mats[4] = {renderer->CreateMaterial(plain), renderer->CreateMaterial(glowing),
                                renderer->CreateMaterial(unlit), renderer->CreateMaterial(matteGlowing)};
    const float xs[4] = {-4.5f, -1.5f, 1.5f, 4.5f};
    for (int i = 0; i < 4; ++i)
        list.instances.push_back({box, mats[i],
                                  Matrix4x4::TRS({xs[i], 0.5f, 0}, Quaternion::Identity(), Vector3::One()),
                                  Color::White(), Color::Clear()});
    ImageData img = Draw();
    const auto top = [&](int i, int channel) {  // the middle of a box's top face
        Vector3 s = WorldToScreenPoint(list.camera, {xs[i], 1.0f, 0});
        return static_cast<int>(
            img.pixels[(static_cast<size_t>(s.y) * img.width + static_cast<int>(s.x)) * 4 + channel]);
    };
    EXPECT_NEAR(top(2, 0), 51, 2) << "unlit shows its own colour, untouched by light and tone";
    EXPECT_NEAR(top(2, 1), 77, 2);
    EXPECT_NEAR(top(2, 2), 230, 2);
    EXPECT_NEAR(top(1, 1) - top(0, 1), 102, 3) << "emission adds its green";
    EXPECT_NEAR(top(1, 0), top(0, 0), 2) << "and leaves the lit red alone";
    EXPECT_NEAR(top(3, 1) - top(0, 1), 102, 12) << "on the matte program too";
    EXPECT_GT(top(0, 0), top(0, 2) + 40) << "the plain box stays red";
}

TEST_F(LightingTest, ParticlesFadeWhereTheyMeetGeometry) {
    list.light.intensity = 0.1f;
    list.ambient.intensity = 0.1f;
    BillboardParticle p;
    p.position = {0, 0.3f, 0};  // sunk in the floor up to just below its centre
    p.size = 6;
    p.color = {1, 1, 1, 1};
    list.particles.push_back(p);
    auto at = [&](bool soft, Vector3 w) {
        RenderSettings s;
        s.softParticles = soft;
        renderer->SetSettings(s);
        return Brightness(Draw(), w);
    };
    float hard = at(false, {0, 0.05f, 0}), soft = at(true, {0, 0.05f, 0});
    EXPECT_GT(hard, 0.6f) << "a hard sprite is bright right down to the floor";
    EXPECT_LT(soft, hard - 0.3f) << "a soft one fades out where it meets the floor";
    EXPECT_NEAR(at(true, {0, 1.5f, 0}), at(false, {0, 1.5f, 0}), 0.05f) << "and is unchanged away from it";
}

}  // namespace
}  // namespace eng::gfx::test
