// The graphics system without GL: built-in meshes, camera maths, camera choice, look and presets.

#include <cmath>

#include "engine_api/Textures.h"
#include "render/glue/GlueFixture.h"

namespace gluetest {
namespace {

using eng::Vector3;

// The bounds expected of one built-in mesh before any scene object scales it. A flat shape has the
// same min and max on its thin axis, as the plane has 0 for both on y.
struct PrimitiveCase {
    eng::PrimitiveType type;
    Vector3 min, max;
};

// Each shape is checked for sharing, matching vertex arrays, bounds and winding. The winding check
// compares triangles only with the mesh's own normals, so the side a flat shape faces needs the
// separate check at the end.
TEST_F(HeadlessGraphics, PrimitivesAreSharedSizedAndWoundOutwards) {
    const PrimitiveCase cases[] = {
        {eng::PrimitiveType::Cube, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {eng::PrimitiveType::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {eng::PrimitiveType::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {eng::PrimitiveType::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {eng::PrimitiveType::Cone, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {eng::PrimitiveType::Wedge, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {eng::PrimitiveType::Plane, {-5, 0, -5}, {5, 0, 5}},
        {eng::PrimitiveType::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
    };
    for (const PrimitiveCase& c : cases) {
        // The trace prints the enum's number, so a failure inside the loop tells which shape it
        // belongs to.
        SCOPED_TRACE(static_cast<int>(c.type));
        eng::Mesh m = graphics().Primitive(c.type);
        ASSERT_NE(m, nullptr);
        // The handles are compared, not the vertices, so a second mesh with equal contents would
        // fail here.
        EXPECT_EQ(m, graphics().Primitive(c.type)) << "built once and shared";
        // The winding loop looks up normals with indices meant for positions, so unequal sizes
        // have to stop the test before it gets there.
        ASSERT_EQ(m->normals.size(), m->positions.size());
        ASSERT_EQ(m->uvs.size(), m->positions.size());
        ASSERT_FALSE(m->indices.empty());
        // Pointers to members let one pair of checks cover x, y and z.
        for (float Vector3::*axis : {&Vector3::x, &Vector3::y, &Vector3::z}) {
            EXPECT_NEAR(m->boundsMin.*axis, c.min.*axis, 1e-3f);
            EXPECT_NEAR(m->boundsMax.*axis, c.max.*axis, 1e-3f);
        }
        // Every triangle faces the way its vertex normals point (the renderer culls back faces).
        int inward = 0;
        // Three indices make one triangle. Adding 2 to i, not subtracting it from the unsigned
        // size, avoids wrap-around and leaves out an incomplete last triangle: with 36 indices i
        // runs from 0 to 33, which is 12 triangles.
        for (size_t i = 0; i + 2 < m->indices.size(); i += 3) {
            uint32_t a = m->indices[i], b = m->indices[i + 1], cc = m->indices[i + 2];
            // The cross product of two edges is perpendicular to the triangle, and its sign
            // depends on the order of the corners. Swapping b and cc would turn it round.
            Vector3 n = Vector3::Cross(m->positions[b] - m->positions[a], m->positions[cc] - m->positions[a]);
            Vector3 vn = m->normals[a] + m->normals[b] + m->normals[cc];
            // A triangle whose corners coincide or lie on one line has almost no cross product and
            // so no facing; it is skipped. A dot product of exactly 0 counts as inward.
            if (n.Magnitude() > 1e-6f && Vector3::Dot(n, vn) <= 0) ++inward;
        }
        EXPECT_EQ(inward, 0);
    }
    EXPECT_LT(graphics().Primitive(eng::PrimitiveType::Quad)->normals[0].z, -0.99f) << "quad faces -Z";
}

// Projection and its inverse are checked against each other, so an error made in just one of the
// two directions shows up.
TEST_F(HeadlessGraphics, CameraRaysAndScreenPointsUseTheConfiguredScreen) {
    EXPECT_EQ(graphics().screenSize(), (eng::Vector2{kWidth, kHeight}));
    auto cam = MakeCamera(engine, {3, 4, -6}, {0, 1, 2});
    Vector3 forward = cam->gameObject().forward();
    // Dividing by 2.0f keeps the half pixel that an integer division would drop for an odd size.
    eng::Ray centre = cam->ScreenPointToRay({kWidth / 2.0f, kHeight / 2.0f});
    EXPECT_GT(Vector3::Dot(centre.direction, forward), 0.9999f);
    EXPECT_LT((centre.origin - Vector3{3, 4, -6}).Magnitude(), 1.0f) << "starts near the camera";

    // World -> screen -> ray passes back through the world point, at the reported depth.
    for (Vector3 p : {Vector3{0, 1, 2}, Vector3{-2, 0, 5}, Vector3{4, 3, 0}}) {
        Vector3 s = cam->WorldToScreenPoint(p);
        // Only a point in front of the camera can be traced back through the screen, so the rest
        // of the pass depends on a positive depth.
        ASSERT_GT(s.z, 0);
        eng::Ray r = cam->ScreenPointToRay({s.x, s.y});
        Vector3 toP = p - r.origin;
        // Taking away the part of toP that lies along the ray leaves the shortest offset from the
        // ray to the point. With toP (3,4,0) and direction (1,0,0) that is (0,4,0). This needs a
        // direction of length 1.
        Vector3 off = toP - r.direction * Vector3::Dot(toP, r.direction);
        // The allowed miss grows with distance, as rounding does: 0.01 at 10 units.
        EXPECT_LT(off.Magnitude(), 1e-3f * toP.Magnitude());
        // The reported depth is measured along the view direction, not as the straight distance to
        // the point, so a point off to the side has a smaller depth than its distance.
        EXPECT_NEAR(Vector3::Dot(p - cam->gameObject().position(), forward), s.z, 1e-3f);
    }
    // A point up and to the right of the view centre lands in the upper right (y grows down).
    Vector3 ur = cam->WorldToScreenPoint(cam->gameObject().position() + forward * 10 +
                                         cam->gameObject().right() + cam->gameObject().up());
    EXPECT_GT(ur.x, kWidth / 2.0f);
    EXPECT_LT(ur.y, kHeight / 2.0f);
    EXPECT_LT(cam->WorldToScreenPoint(cam->gameObject().position() - forward).z, 0) << "behind";
}

// Cameras are added one after another, and the two that must lose get the greatest depth. The
// order of the steps matters, as each expectation counts on the cameras made so far.
TEST_F(HeadlessGraphics, MainCameraIsTheDeepestEnabledTaggedOne) {
    EXPECT_FALSE(graphics().mainCamera());
    auto untagged = MakeCamera(engine, {}, {0, 0, 1}, "Untagged");
    EXPECT_EQ(graphics().mainCamera(), untagged) << "any camera when none is tagged";
    auto low = MakeCamera(engine, {}, {0, 0, 1});
    auto high = MakeCamera(engine, {}, {0, 0, 1});
    high->depth = 5;
    auto disabled = MakeCamera(engine, {}, {0, 0, 1});
    // Depth 9 beats the 5 of the expected winner, so this camera would be chosen if being disabled
    // did not rule it out.
    disabled->depth = 9;
    disabled->SetEnabled(false);
    auto inactive = MakeCamera(engine, {}, {0, 0, 1});
    inactive->depth = 9;
    // Here the whole object is switched off and the component stays enabled, the other way for a
    // camera to drop out.
    inactive->gameObject().SetActive(false);
    EXPECT_EQ(graphics().mainCamera(), high);
    // Switching off the current winner shows that the choice follows later changes. The untagged
    // camera is still there and must not be preferred to the tagged one.
    high->gameObject().SetActive(false);
    EXPECT_EQ(graphics().mainCamera(), low);
}

TEST_F(HeadlessGraphics, SkyAmbientPresetsAndScreenshotsWithoutContext) {
    EXPECT_FALSE(graphics().hasContext());
    // Read before the first SetSky, because changing the sky also changes an ambient light that
    // nobody has set.
    eng::Color day = graphics().ambientLight();
    graphics().SetSky(eng::SkyKind::Night);
    EXPECT_EQ(graphics().sky(), eng::SkyKind::Night);
    EXPECT_LT(graphics().ambientLight().r + graphics().ambientLight().g, day.r + day.g) << "night is darker";
    // From here on the ambient is fixed by hand, so going back to the day sky must not replace it.
    graphics().SetAmbientLight({0.1f, 0.2f, 0.3f});
    graphics().SetSky(eng::SkyKind::Day);
    EXPECT_EQ(graphics().ambientLight(), (eng::Color{0.1f, 0.2f, 0.3f})) << "an explicit ambient stays";

    // Levels are clamped to 0 to 3, so 7 becomes 3 and -1 becomes 0.
    graphics().SetQualityLevel(7);
    EXPECT_EQ(graphics().qualityLevel(), 3);
    graphics().SetQualityLevel(-1);
    EXPECT_EQ(graphics().qualityLevel(), 0);
    // A higher level is a cheaper one: level 3 has a shadow resolution of 0 and a smaller render
    // scale than level 0.
    EXPECT_EQ(graphics().preset(3).shadowResolution, 0);
    EXPECT_LT(graphics().preset(3).renderScale, graphics().preset(0).renderScale);
    EXPECT_EQ(graphics().preset(2).shadowResolution, 2048);
    EXPECT_TRUE(graphics().preset(2).softShadows);

    // Counted just before the request, so the difference holds only what the request and its frame
    // write to the log.
    size_t lines = engine.log().lines().size();
    std::string shot = engine.dataDir() + "/shot.png";
    graphics().RequestScreenshot(shot);
    engine.RunFrame();
    // Without a context the request ends in one log line, with no file and no draw call, and the
    // frame still completes.
    EXPECT_EQ(engine.log().lines().size(), lines + 1);
    EXPECT_FALSE(std::filesystem::exists(shot));
    EXPECT_EQ(graphics().drawCalls(), 0);
}

TEST(GraphicsTypes, ColoursOfMaterialsAndRenderers) {
    eng::MaterialRef m = eng::MakeMaterial("Red", {1, 0, 0, 1});
    m->SetColor("_AdditiveColor", {0.2f, 0.2f, 0.2f, 0});
    m->SetColor("_EmissionColor", {0, 0, 1, 1});
    EXPECT_EQ(m->GetColor("_Color"), (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(m->additiveColor, (eng::Color{0.2f, 0.2f, 0.2f, 0}));
    EXPECT_EQ(m->GetColor("_EmissionColor"), (eng::Color{0, 0, 1, 1}));

    // The renderer stands alone, without a scene object, so its colour methods have to work
    // without one.
    eng::MeshRenderer r;
    r.sharedMaterial = m;
    r.SetColor("_Color", {0.5f, 1, 1, 1});
    r.SetColor("_AdditiveColor", {1, 1, 1, 0});
    EXPECT_EQ(r.GetColor(), (eng::Color{0.5f, 1, 1, 1})) << "Get returns what Set stored";
    // The product is taken per channel: red (1,0,0,1) times tint (0.5,1,1,1) gives (0.5,0,0,1).
    EXPECT_EQ(r.color(), (eng::Color{0.5f, 0, 0, 1})) << "shown colour: material times tint";
    // The renderer's own additive colour comes back, not the 0.2 grey stored in the material it
    // uses.
    EXPECT_EQ(r.GetColor("_AdditiveColor"), (eng::Color{1, 1, 1, 0}));
}

TEST(GraphicsTypes, ProceduralTexturesByName) {
    for (const char* name :
         {"ToyBlock", "Wood", "Bricks", "Checker", "Grass", "Ground", "Grain", "SoftDisc"}) {
        eng::Texture t = eng::ProceduralTexture(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_GT(t->width, 0);
        // Four values per texel with no padding, so 64 by 64 would need 16384. The cast comes
        // first so that the whole product is computed as size_t.
        EXPECT_EQ(t->pixels.size(), static_cast<size_t>(t->width) * t->height * 4) << name;
    }
    EXPECT_FALSE(eng::ProceduralTexture("SoftDisc")->repeat);
    // An unknown name gives null and no substitute texture, so callers must be ready for it.
    EXPECT_EQ(eng::ProceduralTexture("Marble"), nullptr);
}

}  // namespace
}  // namespace gluetest
