// Projected decals: the triangles a projector lays on the surfaces in its box (only faces turned towards
// it, clipped to the box), and the decal system's ageing, fading and cap.

#include <cmath>
#include <vector>

#include "engine/render/glue/DecalGeometry.h"
#include "engine/render/glue/DecalSystem.h"
#include "render/glue/GlueFixture.h"

namespace gluetest {
namespace {

float Area(const std::vector<eng::DecalVertex>& v) {
    float a = 0;
    for (size_t i = 0; i + 2 < v.size(); i += 3)
        a += 0.5f * eng::Vector3::Cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position)
                        .Magnitude();
    return a;
}

TEST_F(HeadlessGraphics, ADecalLiesOnTheFacesTurnedToItClippedToItsBox) {
    const eng::MeshData& cube = *graphics().Primitive(eng::PrimitiveType::Cube);
    // A floor: a 20 x 1 x 20 box whose top is at y = 0.
    eng::Matrix4x4 floor = eng::Matrix4x4::TRS({0, -0.5f, 0}, eng::Quaternion::Identity(), {20, 1, 20});
    // A block standing on it, its +x side at x = 2.
    eng::Matrix4x4 block = eng::Matrix4x4::TRS({1.5f, 0.5f, 0}, eng::Quaternion::Identity(), {1, 1, 1});

    struct Case {
        const char* what;
        eng::Vector3 at, aim;
        float floorArea, blockArea;
    };
    const Case cases[] = {
        // Straight down onto the floor, clear of the block: the 2 x 2 footprint.
        {"down", {-4, 0.5f, 0}, {-4, 0, 0}, 4, 0},
        // Straight at the block's -x side from beside it: only that side, a 1 x 1 square of the 2 x 2 box.
        {"side", {0.3f, 0.5f, 0}, {1, 0.5f, 0}, 0, 1},
        // Aimed between the floor and the block's side: both receive, turned at 45 degrees.
        {"corner", {0.5f, 0.5f, 0}, {1, 0, 0}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::DecalBox box{c.at, eng::Quaternion::LookRotation(c.aim - c.at), {1, 1, 1}};
        std::vector<eng::DecalVertex> onFloor, onBlock;
        eng::ProjectDecal(cube, floor, box, onFloor);
        eng::ProjectDecal(cube, block, box, onBlock);
        for (auto* v : {&onFloor, &onBlock})
            for (const eng::DecalVertex& p : *v) {
                EXPECT_LE(std::fabs(p.position.x), 1.001f);
                EXPECT_LE(std::fabs(p.position.y), 1.001f);
                EXPECT_LE(std::fabs(p.position.z), 1.02f);
                EXPECT_GE(p.uv.x, -1e-3f);
                EXPECT_LE(p.uv.x, 1.001f);
                EXPECT_GE(p.uv.y, -1e-3f);
                EXPECT_LE(p.uv.y, 1.001f);
            }
        if (c.floorArea >= 0) {
            EXPECT_NEAR(Area(onFloor), c.floorArea, 0.02f);
            EXPECT_NEAR(Area(onBlock), c.blockArea, 0.02f);
        } else {
            EXPECT_GT(Area(onFloor), 0.3f);
            EXPECT_GT(Area(onBlock), 0.3f);
        }
    }
}

TEST_F(HeadlessGraphics, DecalsFadeOutAtTheEndOfTheirLifeAndTheOldestGoBeyondTheCap) {
    auto* decals = eng::EngineAccess::FindSystem<eng::DecalSystem>(engine);
    ASSERT_NE(decals, nullptr);
    std::vector<eng::Ref<eng::DecalProjector>> all;
    for (int i = 0; i < eng::DecalProjector::kMaxDecals + 2; ++i) {
        auto p = engine.CreateObject("Scorch").AddComponent<eng::DecalProjector>();
        p->lifetime = 0;
        p->age = static_cast<float>(1000 - i);  // the first ones are the oldest
        all.push_back(p);
    }
    auto shortLived = engine.CreateObject("Brief").AddComponent<eng::DecalProjector>();
    shortLived->lifetime = 0.5f;
    shortLived->fadeTime = 0.25f;
    engine.RunFrame();
    engine.RunFrame();
    EXPECT_FALSE(all[0]);
    EXPECT_FALSE(all[1]);
    EXPECT_FALSE(all[2]) << "the brief one is the youngest, so the third oldest made room";
    EXPECT_TRUE(all[3]);
    EXPECT_TRUE(shortLived);
    EXPECT_EQ(decals->decalCount(), static_cast<size_t>(eng::DecalProjector::kMaxDecals));
    for (int i = 0; i < 40; ++i) engine.RunFrame();
    EXPECT_FALSE(shortLived) << "removed at the end of its life";
}

}  // namespace
}  // namespace gluetest
