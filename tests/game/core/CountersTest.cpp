// The sandbox's bookkeeping: the "OB:" read-out, limit labels and slots, the clean-up volume, the
// column query and the turret count.

#include <gtest/gtest.h>

#include <string>

#include "engine_api/Physics.h"
#include "engine_api/Widgets.h"
#include "game/core/CubeController.h"
#include "game/core/LimitController.h"
#include "game/core/LimitText.h"
#include "game/core/MaterialCounter.h"
#include "support/GameRunSupport.h"

namespace {

using game::createCube;

// Reads the text on the label and not the static count, so a frame must run after a change before
// it shows here.
std::string ReadOut(gametest::GameRun& run) {
    return run.AnyNamed("ObjectCount").GetComponent<eng::Text>()->text;
}

// A hold of 60 places 15 objects, one for every 4. A count of -3 must be corrected in the static
// itself and not just in the text. With the count at 0, the debug setting makes the label show
// `plusNum`.
TEST(Counters, TheReadOutShowsTheCountAndRepairsANegativeOne) {
    gametest::GameRun run;
    run.Frames(1);
    run.Hold({640, 360}, 60);
    EXPECT_EQ(ReadOut(run), "OB:15");
    createCube::materialCounter = -3;
    run.Frames(1);
    EXPECT_EQ(createCube::materialCounter, 0);
    EXPECT_EQ(ReadOut(run), "OB:0");
    auto counter = run.AnyNamed("ObjectCount").GetComponent<game::MaterialCounter>();
    counter->isDebug = true;
    counter->plusNum = 100;
    run.Frames(1);
    EXPECT_EQ(ReadOut(run), "OB:100");
}

// `propsNum` is an index into the controller's two limit lists. The labels read the limit from
// one, and destroying a limited prop gives its slot back in the other.
TEST(Counters, LimitLabelsAndSlots) {
    gametest::GameRun run;
    run.Frames(1);
    createCube& cc = run.controller();
    // Two entries each, so index 1 is the only one with a limit, and 7 and -1 fall outside the
    // lists.
    cc.props2Limit = {0, 3};
    cc.props2Count = {0, 2};
    struct Case {
        int propsNum;
        const char* text;
    };
    for (Case c : {Case{0, ""}, Case{1, "LIMIT : 3"}, Case{7, ""}, Case{-1, ""}}) {
        eng::SceneObject o = run.engine->CreateObject("Limit");
        // Starting from "old" shows that the label really writes an empty text and does not just
        // leave the field alone.
        o.AddComponent<eng::Text>()->text = "old";
        auto label = o.AddComponent<game::LimitText>();
        label->createCubeSc = run.engine->Find("CreateCube").GetComponent<createCube>();
        label->propsNum = c.propsNum;
        run.Frames(1);
        EXPECT_EQ(o.GetComponent<eng::Text>()->text, c.text) << c.propsNum;
    }
    // The count starts at 2 and ends at 1, so adding the component takes no slot and only the
    // destruction changes the number. The frame in between lets the component start before it is
    // destroyed.
    eng::SceneObject prop = run.engine->CreateObject("LimitedProp");
    prop.AddComponent<game::LimitController>()->propsNum = 1;
    run.Frames(1);
    run.engine->Destroy(prop);
    run.Frames(1);
    EXPECT_EQ(cc.props2Count[1], 1);
}

// Three hierarchies are removed but the count drops only from 10 to 8, so a removal does not
// always cost one.
TEST(Counters, TheCleanUpVolumeRemovesWhatFallsInExceptTanksAndLooseFragments) {
    gametest::GameRun run;
    run.Frames(1);
    createCube::materialCounter = 10;
    eng::Engine& e = *run.engine;
    // Each object gets a collider and a rigidbody, so it falls into the volume by itself.
    auto body = [&](const char* name, const char* tag, eng::Vector3 at) {
        eng::SceneObject o = e.CreateObject(name);
        o.SetTag(tag);
        o.SetPosition(at);
        o.AddComponent<eng::BoxCollider>();
        o.AddComponent<eng::Rigidbody>();
        return o;
    };
    // Just above the volume's top (y = -40), beside each other.
    body("Plain", "Untagged", {0, -38, 0});
    // The wrapper has no collider or body, so only its child can touch the volume; the removal has
    // to climb to the root.
    eng::SceneObject wrapper = e.CreateObject("Wrapper");
    body("Wrapped", "Cube", {5, -38, 0}).SetParent(wrapper);
    body("Tank", "Tank", {10, -38, 0});
    body("LooseFragment", "Breakable", {15, -38, 0});
    eng::SceneObject structure = body("Structure", "Structure", {20, -38, 0});
    // The tag is the same as on the loose fragment, but this one hangs under a body. Its box sits
    // 0.5 lower than the structure's, so the fragment reaches the volume first.
    eng::SceneObject piece = e.CreateObject("Piece", structure);
    piece.SetTag("Breakable");
    piece.AddComponent<eng::BoxCollider>()->SetCenter({0, -0.5f, 0});
    // 90 frames are 1.5 s, and the fall of about 2 units takes roughly 0.64 s.
    run.Frames(90);
    EXPECT_EQ(run.CountNamed("Plain"), 0);
    EXPECT_EQ(run.CountNamed("Wrapper"), 0) << "the whole hierarchy goes";
    EXPECT_EQ(run.CountNamed("Tank"), 1);
    EXPECT_EQ(run.CountNamed("LooseFragment"), 1);
    EXPECT_EQ(run.CountNamed("Structure"), 0) << "a fragment's body goes with it";
    EXPECT_EQ(createCube::materialCounter, 8);
}

// The cubes stand at heights 0.5 to 3.5, and the answer is the centre of the highest one, not its
// upper face. Asked of the top cube, it is that cube's own position. No frame runs after placing,
// so the query must find colliders that have not yet been through a physics step.
TEST(Counters, TheColumnTopIsTheHighestCubeAbove) {
    gametest::GameRun run;
    run.Frames(1);
    std::vector<eng::SceneObject> column;
    for (int i = 0; i < 4; ++i) {
        eng::SceneObject c = run.engine->Instantiate(run.controller().cubeNormalPref, {10, 0.5f + i, 0}, {});
        column.push_back(c);
    }
    // Something that is not a cube above the column does not count.
    eng::SceneObject lid = run.engine->CreateObject("Lid");
    lid.SetPosition({10, 5, 0});
    lid.AddComponent<eng::BoxCollider>();
    eng::Vector3 top = column[0].GetComponent<game::CubeController>()->TopPosition();
    EXPECT_EQ(top, column[3].position());
    EXPECT_EQ(column[3].GetComponent<game::CubeController>()->TopPosition(), column[3].position());
}

// Mode 15 places turrets and mode 11 deletes what is tapped. The manager's count, its list, the
// scene and the material count must agree at the limit of 10.
TEST(Counters, TurretPlacementStopsAtTheLimitAndADeletionFreesAPlace) {
    gametest::GameRun run;
    run.Frames(1);
    createCube& cc = run.controller();
    auto manager = cc.turretManager;
    eng::SceneObject label = run.engine->CreateObject("TurretCount");
    manager->turrecCountText = label.AddComponent<eng::Text>();
    cc.ChangeMode(15);
    // Eleven taps, 80 pixels apart from x 200 to 1000, are one more than the limit, so one must be
    // refused without raising either count.
    for (int i = 0; i < 11; ++i) {
        run.Tap({static_cast<float>(200 + 80 * i), 450});
        run.Frames(20);
    }
    EXPECT_EQ(manager->turretCount, 10);
    EXPECT_FALSE(manager->CanAddTurret());
    EXPECT_EQ(run.CountNamed("Turret(Clone)"), 10);
    EXPECT_EQ(createCube::materialCounter, 10);
    EXPECT_EQ(manager->Turrets().size(), 10u);

    cc.ChangeMode(11);
    auto standing = run.Named("Turret(Clone)");
    ASSERT_EQ(standing.size(), 10u);
    eng::SceneObject one = standing[4];
    // The tap is aimed 0.95 above the turret's position, so that it lands on its body.
    run.Tap(run.ScreenOf(one.position() + eng::Vector3{0, 0.95f, 0}));
    EXPECT_EQ(run.CountNamed("Turret(Clone)"), 9);
    EXPECT_TRUE(manager->CanAddTurret());
    // The label shows the places left and not the turrets standing: 10 - 9 = 1.
    EXPECT_EQ(manager->turrecCountText->text, "1");
    EXPECT_EQ(createCube::materialCounter, 9);
}

}  // namespace
