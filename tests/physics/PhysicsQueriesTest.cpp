// Raycasts and overlaps: distance limits, layer masks, triggers, oriented boxes, layer matrix.
#include "physics/PhysicsFixture.h"

namespace eng::phys::test {
namespace {

// Three targets share the +Z axis, so one ray from the origin can meet them all, and only the
// distance limit, mask and trigger mode decide what is reported. User values rise with distance.
class RaycastTest : public PhysicsTest {
  protected:
    void SetUp() override {
        // Along +Z from the origin: a trigger at z = 2 (layer 0), a box at z = 5 (layer 1), a box at z = 10
        // (layer 2); all static so nothing moves.
        MakeBox({0, 0, 2}, 100, 1, BodyType::Static, 0, {0.5f, 0.5f, 0.5f}, true);
        // The near faces lie at 5 - 0.5 = 4.5 and 10 - 0.5 = 9.5; the expected distances rest on
        // MakeBox's default size reaching 0.5 from the centre.
        MakeBox({0, 0, 5}, 101, 1, BodyType::Static, 1);
        MakeBox({0, 0, 10}, 102, 1, BodyType::Static, 2);
    }
};

struct RayCase {
    const char* name;
    float maxDistance;
    uint32_t mask;
    TriggerQuery triggers;
    uint64_t expectedUser;  // 0: no hit
    float expectedDistance;
};

TEST_F(RaycastTest, NearestHitHonoursDistanceMaskAndTriggers) {
    const RayCase cases[] = {
        {"trigger within reach", 3, kAllLayers, TriggerQuery::Include, 100, 1.5f},
        {"trigger skipped, nothing else in reach", 3, kAllLayers, TriggerQuery::Ignore, 0, 0},
        {"trigger skipped", 100, kAllLayers, TriggerQuery::Ignore, 101, 4.5f},
        {"just short of the box", 4.4f, kAllLayers, TriggerQuery::Ignore, 0, 0},
        {"layer 2 only", 100, 1u << 2, TriggerQuery::Include, 102, 9.5f},
        {"layers 0 and 2", 100, (1u << 0) | (1u << 2), TriggerQuery::Include, 100, 1.5f},
        {"no layer", 100, 0, TriggerQuery::Include, 0, 0},
    };
    for (const RayCase& c : cases) {
        auto hit = world.Raycast({0, 0, 0}, {0, 0, 1}, c.maxDistance, c.mask, c.triggers);
        // 0 can stand for a miss because no collider in this fixture carries it; the row's
        // expectedDistance is then not read.
        if (c.expectedUser == 0) {
            EXPECT_FALSE(hit) << c.name;
            continue;
        }
        // This has to be fatal: the lines below dereference the hit, so a miss ends the test and
        // later rows do not run.
        ASSERT_TRUE(hit) << c.name;
        EXPECT_EQ(hit->colliderUserValue, c.expectedUser) << c.name;
        EXPECT_NEAR(hit->distance, c.expectedDistance, 1e-3f) << c.name;
        EXPECT_NEAR(hit->normal.z, -1, 1e-3f) << c.name;
        EXPECT_NEAR(hit->point.z, c.expectedDistance, 1e-3f) << c.name;
        EXPECT_TRUE(world.IsValid(hit->body)) << c.name;
    }
}

TEST_F(RaycastTest, AllHitsComeNearestFirst) {
    auto all = world.RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].colliderUserValue, 100u);
    EXPECT_EQ(all[1].colliderUserValue, 101u);
    EXPECT_EQ(all[2].colliderUserValue, 102u);
    // Within 6 units lie the trigger at 1.5, which is ignored, and the box at 4.5; the face at 9.5
    // is too far, so one hit is left.
    EXPECT_EQ(world.RaycastAll({0, 0, 0}, {0, 0, 1}, 6, kAllLayers, TriggerQuery::Ignore).size(), 1u);
    EXPECT_EQ(world.RaycastAll({0, 0, 0}, {0, 0, 1}, 100, 1u << 1 | 1u << 2).size(), 2u);
}

TEST_F(PhysicsTest, OverlapsFindCollidersInsideHonouringMasksAndTriggers) {
    MakeBox({0, 0, 0}, 1, 1, BodyType::Static, 3);
    MakeBox({3, 0, 0}, 2, 1, BodyType::Static, 4, {0.5f, 0.5f, 0.5f}, true);
    MakeBox({10, 0, 0}, 3, 1, BodyType::Static, 3);
    // Sorting makes the comparison independent of the order in which the world reports overlaps,
    // so expected lists must be ascending.
    auto users = [](const std::vector<OverlapHit>& hits) {
        std::vector<uint64_t> u;
        for (const auto& h : hits) u.push_back(h.colliderUserValue);
        std::sort(u.begin(), u.end());
        return u;
    };
    // The centre is 1.0 from both the face at x = 0.5 and the one at x = 2.5, so radius 1.1
    // touches both boxes and the 0.9 used below touches neither.
    EXPECT_EQ(users(world.OverlapSphere({1.5f, 0, 0}, 1.1f)), (std::vector<uint64_t>{1, 2}));
    EXPECT_EQ(users(world.OverlapSphere({1.5f, 0, 0}, 1.1f, kAllLayers, TriggerQuery::Ignore)),
              (std::vector<uint64_t>{1}));
    EXPECT_EQ(users(world.OverlapSphere({1.5f, 0, 0}, 1.1f, 1u << 4)), (std::vector<uint64_t>{2}));
    EXPECT_TRUE(world.OverlapSphere({1.5f, 0, 0}, 0.9f).empty());
    // A long thin box reaches both ends only when it is turned along X.
    EXPECT_EQ(users(world.OverlapBox({5, 0, 0}, {0.2f, 0.2f, 5.2f})), (std::vector<uint64_t>{}));
    // Turned 90 degrees about Y, the 5.2 half length spans x from -0.2 to 10.2 and meets all three
    // boxes; unturned, x spans only 4.8 to 5.2, in the gap between 3.5 and 9.5.
    EXPECT_EQ(users(world.OverlapBox({5, 0, 0}, {0.2f, 0.2f, 5.2f}, Quaternion::Euler(0, 90, 0))),
              (std::vector<uint64_t>{1, 2, 3}));
}

// Sphere overlaps answer turned boxes, balls and capsules directly and other shapes through the general
// contact test; each case sits just inside or just outside one shape.
TEST_F(PhysicsTest, SphereOverlapsFindTurnedBoxesCapsulesBallsAndHulls) {
    BodyDesc compound;
    compound.type = BodyType::Static;
    ColliderDesc box;
    box.shape = ShapeDesc::Box({1, 0.25f, 0.25f});
    box.localRotation = Quaternion::Euler(0, 45, 0);
    box.userValue = 10;
    ColliderDesc capsule;  // lying along x, one above the box
    // The length 2 includes the caps: the core segment ends at x = 0.75, so the gap from (1.1,
    // 2.5, 0) is sqrt(0.35^2 + 0.5^2) - 0.25, about 0.36, between the radii 0.3 and 0.4.
    capsule.shape = ShapeDesc::Capsule(0.25f, 2);
    capsule.localPosition = {0, 2, 0};
    capsule.localRotation = Quaternion::Euler(0, 0, 90);
    capsule.userValue = 11;
    compound.colliders = {box, capsule};
    world.CreateBody(compound);
    BodyDesc ball;
    ball.position = {5, 0, 0};
    ball.useGravity = false;
    ColliderDesc sphere;
    sphere.shape = ShapeDesc::Sphere(0.5f);
    sphere.userValue = 20;
    ball.colliders = {sphere};
    world.CreateBody(ball);
    BodyDesc hull;
    hull.type = BodyType::Static;
    hull.position = {0, 0, 5};
    ColliderDesc tetra;
    tetra.shape = ShapeDesc::ConvexHull({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    tetra.userValue = 30;
    hull.colliders = {tetra};
    world.CreateBody(hull);

    struct Case {
        Vector3 center;
        float radius;
        std::vector<uint64_t> found;
    };
    // Seen from the turned box, (1.2, 0, 0) lies 1.2 * cos 45 = 0.85 out along both its long and
    // its short horizontal axis, so the gap is 0.85 - 0.25 = 0.60; unturned it would be 0.2. The
    // ball's gap is 0.9 - 0.5 = 0.4, and the hull's corner at z = 5 is 0.3 from z = 4.7.
    const Case cases[] = {
        {{1.2f, 0, 0}, 0.25f, {}},      // would touch the box unturned
        {{1.2f, 0, 0}, 0.65f, {10}},    // reaches its turned side
        {{1.1f, 2.5f, 0}, 0.3f, {}},    // beside the capsule's end
        {{1.1f, 2.5f, 0}, 0.4f, {11}},  // reaches the end cap
        {{5, 0.9f, 0}, 0.35f, {}},     {{5, 0.9f, 0}, 0.45f, {20}},       {{0, 0, 4.7f}, 0.2f, {}},
        {{0, 0, 4.7f}, 0.35f, {30}},   {{2, 1, 2}, 10, {10, 11, 20, 30}},
    };
    for (const Case& c : cases) {
        std::vector<uint64_t> u;
        for (const OverlapHit& h : world.OverlapSphere(c.center, c.radius)) u.push_back(h.colliderUserValue);
        std::sort(u.begin(), u.end());
        EXPECT_EQ(u, c.found) << c.center.x << " " << c.center.y << " " << c.center.z << " r " << c.radius;
    }
}

TEST_F(PhysicsTest, LayerMatrixLetsBodiesPassThrough) {
    MakeFloor(2);
    BodyId ghost = MakeBox({0, 2, 0}, 1, 1, BodyType::Dynamic, 1);
    BodyId solid = MakeBox({3, 2, 0}, 2, 1, BodyType::Dynamic, 3);
    // The floor is on layer 2. The pair is switched off before the first step, so the ghost never
    // rests on it; the check below swaps the layers because one call covers both orders.
    world.SetLayerCollision(1, 2, false);
    EXPECT_FALSE(world.GetLayerCollision(2, 1));
    SimulateSeconds(1.5f);
    EXPECT_LT(world.GetPose(ghost).position.y, -1.0f);
    EXPECT_NEAR(world.GetPose(solid).position.y, 0.5f, 0.02f);
    // Turning the pair back on at run time makes the next body land.
    world.SetLayerCollision(1, 2, true);
    BodyId lander = MakeBox({-3, 2, 0}, 3, 1, BodyType::Dynamic, 1);
    SimulateSeconds(1.5f);
    EXPECT_NEAR(world.GetPose(lander).position.y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, ChildLayersFilterInsideACompound) {
    // One body with a child on a layer that ignores the floor's layer: only the other child lands.
    MakeFloor(2);
    world.SetLayerCollision(5, 2, false);
    BodyDesc d;
    d.position = {0, 1, 0};
    ColliderDesc lands, passes;
    lands.shape = ShapeDesc::Box({0.5f, 0.5f, 0.5f});
    passes.shape = ShapeDesc::Box({0.5f, 0.5f, 0.5f});
    // Puts this child's centre at y = -1, below the floor's top at 0, and at -1.5 once the other
    // child rests; contact there would disturb the expected 0.5.
    passes.localPosition = {0, -2, 3};
    passes.layer = 5;
    d.colliders = {lands, passes};
    // The child at z = 3 has no support and its weight could tip the body; with rotation frozen,
    // the height alone tells which child landed.
    d.constraints = kFreezeRotation;
    BodyId body = world.CreateBody(d);
    SimulateSeconds(1.5f);
    EXPECT_NEAR(world.GetPose(body).position.y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, StaticTriangleMeshIsHitAndOnlyStaticBodiesMayHoldOne) {
    std::vector<Vector3> v{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    // Both triangles wind so that (b - a) x (c - a) points to +Y, towards the ray and the box.
    std::vector<uint32_t> idx{0, 2, 1, 0, 3, 2};
    BodyDesc ground;
    ground.type = BodyType::Static;
    ColliderDesc mesh;
    mesh.shape = ShapeDesc::TriangleMesh(v, idx);
    mesh.userValue = 9;
    ground.colliders.push_back(mesh);
    BodyId g = world.CreateBody(ground);
    auto hit = world.Raycast({1, 3, 1}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, g);
    EXPECT_EQ(hit->colliderUserValue, 9u);
    EXPECT_NEAR(hit->distance, 3, 1e-3f);

    // Created after the raycast, because it stands in that ray's path.
    BodyId box = MakeBox({1, 2, 1});
    EXPECT_FALSE(world.IsValid(world.AddCollider(box, mesh)));
    ColliderDesc hull;
    hull.shape = ShapeDesc::ConvexHull({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    hull.scale = {2, 1, 1};
    EXPECT_TRUE(world.IsValid(world.AddCollider(box, hull)));
    SimulateSeconds(2);
    // The bound is loose because the added hull may change how the body rests; falling through
    // would leave it far below 0.
    EXPECT_GT(world.GetPose(box).position.y, 0.2f);  // resting on the mesh
}

}  // namespace
}  // namespace eng::phys::test
