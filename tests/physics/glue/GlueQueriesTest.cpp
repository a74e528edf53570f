// Raycasts and overlaps through the engine: distance, layer masks, triggers, destroyed objects.
#include <functional>

#include "GlueFixture.h"

namespace gluetest {
namespace {

using eng::Ray;
using eng::RaycastHit;
using eng::SceneObject;
using eng::Vector3;

struct RayCase {
    const char* name;
    float maxDistance;
    int layerMask;
    bool hitTriggers;
    const char* expected;  // name of the first object hit, "" for none
};

// Along +Z from the origin: a trigger at z = 3 (layer 0), a box on layer 2 at z = 6, a box on layer 5 at 9.
class RaycastTable : public GlueTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastTable, HonoursDistanceMasksAndTriggers) {
    SceneObject trigger = MakeBox("Trigger", {0, 0, 3}, false);
    trigger.GetComponent<eng::BoxCollider>()->SetIsTrigger(true);
    MakeBox("Ignored", {0, 0, 6}, false).SetLayer(eng::kIgnoreRaycastLayer);
    MakeBox("Far", {0, 0, 9}, false).SetLayer(5);
    const RayCase& c = GetParam();
    RaycastHit hit;
    bool any = physics().Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit, c.maxDistance, c.layerMask, c.hitTriggers);
    EXPECT_EQ(any ? hit.gameObject().name() : std::string(), c.expected);
    auto all = physics().RaycastAll(Ray{{0, 0, 0}, {0, 0, 1}}, c.maxDistance, c.layerMask, c.hitTriggers);
    EXPECT_EQ(all.empty() ? std::string() : all.front().gameObject().name(), c.expected);
    for (size_t i = 1; i < all.size(); ++i) EXPECT_LE(all[i - 1].distance, all[i].distance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastTable,
    ::testing::Values(RayCase{"Default", eng::kInfinity, eng::kDefaultRaycastLayers, true, "Trigger"},
                      RayCase{"NoTriggers", eng::kInfinity, eng::kDefaultRaycastLayers, false, "Far"},
                      RayCase{"TooShort", 2.4f, eng::kAllLayers, true, ""},
                      RayCase{"ShortOfFar", 8.4f, eng::kDefaultRaycastLayers, false, ""},
                      RayCase{"AllLayers", eng::kInfinity, eng::kAllLayers, false, "Ignored"},
                      RayCase{"OnlyLayer5", eng::kInfinity, 1 << 5, true, "Far"},
                      RayCase{"OtherLayer", eng::kInfinity, 1 << 7, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlueTest, LayerChangeReachesQueriesAfterAStep) {
    SceneObject box = MakeBox("Box", {0, 0, 3}, false);
    RaycastHit hit;
    EXPECT_TRUE(physics().Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit));
    box.SetLayer(eng::kIgnoreRaycastLayer);
    engine.RunFrame();
    EXPECT_FALSE(physics().Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit));
}

// Queries skip pushing poses when nothing physics reads moved; every way of moving a body's object
// between two queries, without a step, must still reach the second one.
TEST_F(GlueTest, GameMovesReachTheNextQueryWithoutAStep) {
    SceneObject holder = engine.CreateObject("Holder");
    SceneObject box = MakeBox("Box", {0, 0, 3}, false);
    box.SetParent(holder, true);
    SceneObject other = engine.CreateObject("Other");
    SceneObject plain = engine.CreateObject("Plain");
    RaycastHit hit;
    auto distanceAlongZ = [&] {
        return physics().Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit) ? hit.distance : -1.0f;
    };
    EXPECT_NEAR(distanceAlongZ(), 2.5f, 1e-3f);
    plain.SetPosition({0, 0, 1});  // a body-less object moving in between changes nothing
    EXPECT_NEAR(distanceAlongZ(), 2.5f, 1e-3f);
    holder.SetPosition({0, 0, 2});  // the owner's ancestor
    EXPECT_NEAR(distanceAlongZ(), 4.5f, 1e-3f);
    holder.SetLocalRotation(eng::Quaternion::Euler(0, 180, 0));
    EXPECT_FLOAT_EQ(distanceAlongZ(), -1.0f);
    other.SetPosition({0, 0, 10});
    box.SetParent(other, false);  // a new ancestor, moved afterwards
    EXPECT_NEAR(distanceAlongZ(), 12.5f, 1e-3f);
    other.SetPosition({0, 0, 5});
    EXPECT_NEAR(distanceAlongZ(), 7.5f, 1e-3f);
    box.SetLayer(eng::kIgnoreRaycastLayer);
    EXPECT_FLOAT_EQ(distanceAlongZ(), -1.0f);
}

// A floor under a ray taken out of the scene, or moved, scaled or turned off with its parent, leaves
// the next query at once (same frame) and stays out after a step; put back, it answers again.
TEST_F(GlueTest, AFloorSwitchedOffMovedOrScaledLeavesQueriesAtOnce) {
    SceneObject holder = engine.CreateObject("Holder");
    SceneObject floor = MakeFloor();
    floor.SetParent(holder, true);
    auto collider = floor.GetComponent<eng::Collider>();
    auto downHits = [&] {
        RaycastHit hit;
        bool nearest = physics().Raycast(Ray{{1, 10, 1}, {0, -1, 0}}, hit, 20);
        size_t all = physics().RaycastAll(Ray{{1, 10, 1}, {0, -1, 0}}, 20).size();
        size_t near = physics().OverlapSphere({1, 0, 1}, 0.3f).size();
        EXPECT_EQ(all, nearest ? 1u : 0u);
        EXPECT_EQ(near, nearest ? 1u : 0u);
        return nearest;
    };
    struct Change {
        const char* what;
        std::function<void()> off, on;
    };
    const Change changes[] = {
        {"deactivated", [&] { floor.SetActive(false); }, [&] { floor.SetActive(true); }},
        {"parent deactivated", [&] { holder.SetActive(false); }, [&] { holder.SetActive(true); }},
        {"collider disabled", [&] { collider->SetEnabled(false); }, [&] { collider->SetEnabled(true); }},
        {"moved aside",
         [&] {
             floor.SetPosition({300, -0.5f, 0});
         },
         [&] {
             floor.SetPosition({0, -0.5f, 0});
         }},
        {"parent moved down",
         [&] {
             holder.SetPosition({0, -40, 0});
         },
         [&] { holder.SetPosition({}); }},
        {"shrunk",
         [&] {
             floor.SetLocalScale({0.001f, 1, 0.001f});
         },
         [&] {
             floor.SetLocalScale({1, 1, 1});
         }},
        {"parent shrunk",
         [&] {
             holder.SetLocalScale({0.001f, 1, 0.001f});
         },
         [&] {
             holder.SetLocalScale({1, 1, 1});
         }},
    };
    engine.RunFrame();
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(downHits());
        c.off();
        EXPECT_FALSE(downHits()) << "the same frame";
        engine.RunFrame();
        EXPECT_FALSE(downHits()) << "after a step";
        c.on();
        EXPECT_TRUE(downHits()) << "put back";
        engine.RunFrame();
    }
}

// A collider on a child of a body moved or turned within it (a turret on a hull) is found where it
// now is, by the next query and after a step; the body keeps its pose.
TEST_F(GlueTest, AChildColliderMovedWithinItsBodyIsFoundWhereItIs) {
    SceneObject hull = MakeBox("Hull", {0, 0, 10});
    hull.GetComponent<eng::Rigidbody>()->SetIsKinematic(true);
    SceneObject turret = engine.CreateObject("Turret", hull);
    SceneObject barrel = engine.CreateObject("Barrel", turret);
    barrel.SetLocalPosition({0, 0, 1.5f});
    barrel.AddComponent<eng::BoxCollider>()->SetSize({0.2f, 0.2f, 2});
    engine.RunFrame();
    auto from = [&](Vector3 origin, Vector3 dir) {
        RaycastHit hit;
        return physics().Raycast(Ray{origin, dir}, hit, 20) && hit.gameObject() == barrel;
    };
    // Along x through where the barrel points now: ahead of the hull (+z), then to its right (+x).
    EXPECT_TRUE(from({-5, 0, 12}, {1, 0, 0}));
    turret.SetLocalRotation(eng::Quaternion::Euler(0, 90, 0));
    EXPECT_FALSE(from({-5, 0, 12}, {1, 0, 0})) << "the same frame";
    EXPECT_TRUE(from({2, 0, 5}, {0, 0, 1}));
    engine.RunFrame();
    EXPECT_TRUE(from({2, 0, 5}, {0, 0, 1})) << "after a step";
    barrel.SetLocalPosition({0, 3, 1.5f});
    EXPECT_FALSE(from({2, 0, 5}, {0, 0, 1}));
    EXPECT_NEAR(hull.position().z, 10, 1e-4f);
}

TEST_F(GlueTest, DestroyedObjectsAreSkippedAndTheirRefsReadNone) {
    SceneObject nearBox = MakeBox("Near", {0, 0, 3});
    MakeBox("Behind", {0, 0, 6});
    for (auto& rb : engine.FindObjectsOfType<eng::Rigidbody>()) rb->SetUseGravity(false);
    auto rb = nearBox.GetComponent<eng::Rigidbody>();
    auto col = nearBox.GetComponent<eng::Collider>();
    engine.Destroy(nearBox);
    // Still there until the end of the frame, but never returned.
    RaycastHit hit;
    ASSERT_TRUE(physics().Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.gameObject().name(), "Behind");
    EXPECT_EQ(physics().RaycastAll(Ray{{0, 0, 0}, {0, 0, 1}}).size(), 1u);
    EXPECT_TRUE(physics().OverlapSphere({0, 0, 3}, 0.6f).empty());
    EXPECT_TRUE(physics().OverlapBox({0, 0, 3}, {0.6f, 0.6f, 0.6f}, {}).empty());
    engine.RunFrame();
    EXPECT_EQ(rb, nullptr);
    EXPECT_EQ(col, nullptr);
    EXPECT_EQ(physics().bodyCount(), 1);
}

TEST_F(GlueTest, ClosestPointPerShape) {
    SceneObject box = MakeBox("Box", {0, 0, 0}, false);
    box.SetLocalScale({2, 2, 2});
    EXPECT_NEAR(box.GetComponent<eng::Collider>()->ClosestPoint({5, 0.5f, 0}).x, 1, 1e-4f);
    SceneObject ball = engine.CreateObject("Ball");
    ball.SetPosition({10, 0, 0});
    auto sphere = ball.AddComponent<eng::SphereCollider>();
    EXPECT_NEAR(sphere->ClosestPoint({10, 5, 0}).y, 0.5f, 1e-4f);
    EXPECT_EQ(sphere->ClosestPoint({10, 0.1f, 0}), (eng::Vector3{10, 0.1f, 0}));
    auto capsule = engine.CreateObject("Capsule").AddComponent<eng::CapsuleCollider>();
    EXPECT_NEAR(capsule->ClosestPoint({0, 5, 0}).y, 1, 1e-4f);
    EXPECT_NEAR(capsule->ClosestPoint({3, 0.2f, 0}).x, 0.5f, 1e-4f);
}

// Boxes turned within their object: several at different angles make one body, and rays, overlaps and
// closest points all see each box where it is turned to.
TEST_F(GlueTest, TurnedBoxesOfOneObjectShareItsBody) {
    SceneObject holder = engine.CreateObject("Holder");
    holder.SetPosition({0, 0, 10});
    auto along = holder.AddComponent<eng::BoxCollider>();
    along->SetSize({0.5f, 0.5f, 6});  // 6 long on z
    auto across = holder.AddComponent<eng::BoxCollider>();
    across->SetCenter({0, 0, 5});
    across->SetSize({0.5f, 0.5f, 6});
    across->SetOrientation(eng::Quaternion::Euler(0, 90, 0));  // 6 long on x
    EXPECT_EQ(physics().bodyCount(), 1);
    RaycastHit hit;
    ASSERT_TRUE(physics().Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_NEAR(hit.distance, 7, 0.02f);
    ASSERT_TRUE(physics().Raycast(Ray{{2.5f, 0, 0}, {0, 0, 1}}, hit)) << "the turned box reaches x 2.5";
    EXPECT_NEAR(hit.distance, 14.75f, 0.02f);
    EXPECT_TRUE(hit.collider == across);
    EXPECT_TRUE(physics().OverlapSphere({-2.8f, 0, 15}, 0.1f).size() == 1);
    EXPECT_NEAR(across->ClosestPoint({10, 0, 15}).x, 3, 1e-4f);
    EXPECT_NEAR(across->ClosestPoint({0, 0, 20}).z, 15.25f, 1e-4f);
}

}  // namespace
}  // namespace gluetest
