// The structure manager and the structure template components on a headless engine with physics:
// list order and stepping, the clearing step, counts added and taken back, break-game placement.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/InstallPhysics.h"
#include "engine_api/Engine.h"
#include "engine_api/Physics.h"
#include "engine_api/Widgets.h"
#include "game/core/SceneBudget.h"
#include "game/core/createCube.h"
#include "game/stages/StageManager.h"
#include "game/stages/StructureManager.h"
#include "game/stages/StructureParts.h"
#include "support/Fixture.h"

namespace {

using eng::SceneObject;
using eng::Vector3;
using game::createCube;

// Each test builds small templates, hands them to a `StructureManager` with a list of sort keys,
// runs frames on a headless engine and then counts tagged objects. The fixture runs no frame
// itself, so a test can fill the manager's lists before the first one, which is when the working
// lists are ready to read. Building and clearing are judged after at least one more frame, by tag
// counts and by `createCube::materialCounter`. That counter is static, so it is shared by
// everything in the process and not held by the fixture.
class StructureTest : public ::testing::Test {
  protected:
    StructureTest() : e(testsupport::EngineOptionsFor("structures")) {
        e.log().SetEcho(false);
        eng::InstallPhysics(e);
        SceneObject holder = e.CreateObject("StructureManager");
        mgr = holder.AddComponent<game::StructureManager>();
        label = e.CreateObject("Number").AddComponent<eng::Text>();
        mgr->textStructureNo = label;
    }
    void Frames(int n) { testsupport::Frames(e, n); }

    /// A template named `name` whose root carries `Structure` and `blocks` blocks tagged "Structure".
    SceneObject BlockTemplate(const std::string& name, int blocks) {
        SceneObject t = e.CreateTemplate(name);
        for (int i = 0; i < blocks; ++i) {
            SceneObject b = e.CreateTemplateChild("Block", t);
            b.SetTag("Structure");
            // Centres are 1.1 apart, so block 2 sits at x = 2.2. The pieces of a demolition
            // template are exactly 1 apart instead.
            b.SetLocalPosition({static_cast<float>(i) * 1.1f, 0.5f, 0});
            b.AddComponent<eng::BoxCollider>();
        }
        t.AddComponent<game::Structure>();
        return t;
    }
    /// A demolition template: `pieces` pieces tagged "Breakable" under a root with a body. The store
    /// refuses a name twice, so a second call for a name gives the template registered first.
    SceneObject DemolitionTemplate(const std::string& name, int pieces) {
        // When the name is already known, `pieces` is ignored and the template keeps the number of
        // pieces it was first made with.
        if (SceneObject old = e.FindTemplate(name)) return old;
        SceneObject t = e.CreateTemplate(name);
        for (int i = 0; i < pieces; ++i) {
            SceneObject p = e.CreateTemplateChild("Piece", t);
            p.SetTag("Breakable");
            p.SetLocalPosition({static_cast<float>(i), 0.5f, 0});
            p.AddComponent<eng::BoxCollider>();
            p.AddComponent<game::StructurePiece>();
        }
        // The pieces have colliders but no body of their own. The one body is on the root, and
        // being kinematic it stays where it is placed instead of falling.
        t.AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
        t.AddComponent<game::StructureDemolition>();
        return t;
    }
    // Templates are not counted, though their blocks and pieces carry the same tags: the tests
    // expect 0 here while templates are registered.
    int Tagged(const char* tag) { return static_cast<int>(e.FindGameObjectsWithTag(tag).size()); }

    // Declared before the two references, so it is built first and destroyed last.
    eng::Engine e;
    eng::Ref<game::StructureManager> mgr;
    eng::Ref<eng::Text> label;
};

TEST_F(StructureTest, ListsFollowTheirKeysAndSteppingWrapsBothWays) {
    SceneObject a = BlockTemplate("A", 1), b = BlockTemplate("B", 2), c = BlockTemplate("C", 3);
    mgr->structures = {a, b, c};
    // Entry i is the sort key of `structures[i]`: A has 30, B has 10 and C has 20, so ascending
    // order gives B, C, A.
    mgr->structuresCount = {30, 10, 20};
    Frames(1);
    ASSERT_EQ(mgr->stList.size(), 3u);
    EXPECT_EQ(mgr->stList[0].name(), "B");
    EXPECT_EQ(mgr->stList[1].name(), "C");
    EXPECT_EQ(mgr->stList[2].name(), "A");
    // Mode 0 works on `structures`, mode 1 on `structuresEx`. The label shows the index plus one,
    // so index 0 reads "1".
    mgr->SetStructureMode(0);
    EXPECT_EQ(label->text, "1");

    mgr->CreateBeforeStructure();  // from the first to the last (A, one block)
    EXPECT_EQ(mgr->structureNo, 2);
    EXPECT_EQ(label->text, "3");
    Frames(1);
    EXPECT_EQ(createCube::materialCounter, 1);
    mgr->CreateNextStructure();  // from the last to the first: A's block goes, B's two come
    EXPECT_EQ(mgr->structureNo, 0);
    EXPECT_EQ(label->text, "1");
    Frames(1);
    // The counter was 1 for A's block: 1 - 1 + 2 = 2. A result of 3 would mean that the cleared
    // block never took its count back.
    EXPECT_EQ(createCube::materialCounter, 2);
    EXPECT_EQ(Tagged("Structure"), 2);

    mgr->SetStructureMode(5);  // no list: nothing steps, nothing is built, the label stays
    mgr->CreateNextStructure();
    Frames(1);
    EXPECT_EQ(mgr->structureNo, 0);
    // B's two blocks stood until the mode changed, so 0 means that the old structure is cleared
    // even when there is no new one to build.
    EXPECT_EQ(Tagged("Structure"), 0);
    EXPECT_EQ(label->text, "1");
}

TEST_F(StructureTest, AStructureOfTwelveBlocksCountsThemAndStandsAsTwelveRootObjects) {
    mgr->structures = {BlockTemplate("Twelve", 12)};
    mgr->structuresCount = {1};
    Frames(1);
    mgr->CreateCurrentStructure();
    Frames(2);
    EXPECT_EQ(createCube::materialCounter, 12);
    auto blocks = e.FindGameObjectsWithTag("Structure");
    ASSERT_EQ(blocks.size(), 12u);
    for (SceneObject b : blocks) EXPECT_FALSE(b.parent());
    // The instance's root is gone once its blocks are detached, so a structure can be found only
    // through its blocks' tag.
    EXPECT_FALSE(e.Find("Twelve(Clone)"));
    mgr->CreateCurrentStructure();  // rebuild: 12 go, 12 come
    Frames(2);
    EXPECT_EQ(createCube::materialCounter, 12);
    EXPECT_EQ(Tagged("Structure"), 12);
}

TEST_F(StructureTest, RebuildingClearsPlayerObjectsInTheBoxAndSparesTaggedOnesAndOthersOutside) {
    mgr->structures = {BlockTemplate("One", 1)};
    mgr->structuresCount = {1};
    auto place = [&](const char* name, const char* tag, Vector3 at) {
        SceneObject o = e.CreateObject(name);
        o.SetTag(tag);
        o.SetPosition(at);
        o.AddComponent<eng::BoxCollider>();
        return o;
    };
    // All four stand on one spot within the clearing box, so only their tags can save them.
    for (const char* tag : {"Tank", "Turret", "Floor", "EnemyRay"}) place(tag, tag, {5, 1, 5});
    place("Inside", "Cube", {3, 1, -4});
    place("Outside", "Cube", {31, 1, 0});
    // Objects made by `place` do not count themselves, so the two tagged "Cube" are entered by
    // hand. Clearing "Inside" and building one block then gives 2 - 1 + 1 = 2.
    createCube::materialCounter = 2;
    Frames(2);
    mgr->CreateCurrentStructure();
    Frames(2);
    for (const char* name : {"Tank", "Turret", "Floor", "EnemyRay", "Outside"})
        EXPECT_TRUE(e.Find(name)) << name;
    EXPECT_FALSE(e.Find("Inside"));
    EXPECT_EQ(createCube::materialCounter, 2);  // one player block gone, one structure block come
}

TEST_F(StructureTest, StageNumbersFromTenHideTheButtonsAndLeaveTheListsEmpty) {
    for (int stage : {0, 9, 10, 99}) {
        // Set before the manager exists, so the manager can't see the previous pass's stage.
        game::StageManager::currentStageNo = stage;
        SceneObject holder = e.CreateObject("Manager");
        auto m = holder.AddComponent<game::StructureManager>();
        m->structureButton = e.CreateObject("OpenA");
        // Starts hidden, so finding it active later proves that the manager showed it.
        m->structureButton.SetActive(false);
        m->structuresEx = {DemolitionTemplate("P", 1)};
        m->structuresExCount = {1};
        Frames(1);
        bool panel = stage < 10;
        EXPECT_EQ(m->structureButton.activeSelf(), panel) << stage;
        EXPECT_EQ(m->stExList.size(), panel ? 1u : 0u) << stage;
        // The empty lists build nothing even when a panel operation is called.
        m->SetStructureMode(1);
        m->CreateCurrentStructure();
        Frames(1);
        EXPECT_EQ(Tagged("Breakable"), panel ? 1 : 0) << stage;
        // Without this, the piece built for stage 9 would still be counted at stage 10, where 0 is
        // expected.
        m->DestroyAllStructure();
        Frames(1);
    }
}

TEST_F(StructureTest, BreakGamePlacementRetagsCyclesAndRemovesOnlyTheOldPieces) {
    // The sizes 2, 3 and 4 all differ, so a piece count tells which entry was placed, whatever the
    // shuffled order.
    mgr->structuresEx = {DemolitionTemplate("P0", 2), DemolitionTemplate("P1", 3),
                         DemolitionTemplate("P2", 4)};
    mgr->structuresExCount = {1, 2, 3};
    Frames(1);
    std::vector<int> sizes;
    for (int i = 0; i < 4; ++i) {
        mgr->CreateNextPointAll({static_cast<float>(i) * 20, 0, 0});
        Frames(1);
        sizes.push_back(Tagged("Breakable"));
        // Removes only what the placement before this one left. The pieces just placed stay until
        // the next pass marks them as old, so after the loop the fourth placement still stands.
        mgr->DeleteOldStructure();
        Frames(1);
    }
    // The pool is shuffled at start; cycling shows every entry once and then the first again.
    EXPECT_EQ(sizes[3], sizes[0]);
    // 2 + 3 + 4 = 9 holds only if the first three placements used each entry once, given that the
    // fourth repeats the first.
    EXPECT_EQ(sizes[0] + sizes[1] + sizes[2], 9);
    EXPECT_EQ(createCube::materialCounter, sizes[3]) << "removed pieces take their count back";

    mgr->CreateNextPoint({0, 0, 40}, 0);
    Frames(1);
    EXPECT_EQ(Tagged("BreakableOld"), sizes[3]);
    int fresh = Tagged("Breakable");
    mgr->DeleteOldStructure();
    mgr->DeleteOldStructure();  // safe to repeat
    Frames(1);
    EXPECT_EQ(Tagged("BreakableOld"), 0);
    EXPECT_EQ(Tagged("Breakable"), fresh);
    mgr->CreateNextPoint({0, 0, 0}, 7);  // no such pool entry: the old pieces are marked, nothing placed
    Frames(1);
    EXPECT_EQ(Tagged("Breakable"), 0);
    mgr->DeleteOldStructure();
    Frames(1);
    EXPECT_EQ(createCube::materialCounter, 0);
}

TEST_F(StructureTest, TemplateComponentsCountDetachAndLabel) {
    SceneObject countLabel = e.CreateObject("CountLabel");
    countLabel.SetTag("StructureCount");
    auto text = countLabel.AddComponent<eng::Text>();
    SceneObject bridge = e.CreateTemplate("Bridge");
    for (int i = 0; i < 3; ++i) e.CreateTemplateChild("Plank", bridge).AddComponent<eng::BoxCollider>();
    bridge.AddComponent<game::BridgeController>();
    bridge.AddComponent<game::StructureCount>();
    e.Instantiate(bridge, {0, 0, 0}, eng::Quaternion::Identity());
    // Read with no frame in between: the label is written during `Instantiate`. With
    // `structureCount` left alone, the number is that of the planks.
    EXPECT_EQ(text->text, "COUNT : 3");
    Frames(2);
    EXPECT_EQ(createCube::materialCounter, 0) << "a bridge's planks are not counted";
    int planks = 0;
    // A plank still under a parent is skipped, so reaching 3 shows that all of them were detached.
    for (SceneObject o : e.AllObjects())
        if (o.name() == "Plank" && !o.parent()) ++planks;
    EXPECT_EQ(planks, 3);
    EXPECT_FALSE(e.Find("Bridge(Clone)"));

    SceneObject fixed = DemolitionTemplate("Fixed", 5);
    // A number set by hand wins over counting: the label reads 42 though there are five pieces,
    // while `materialCounter` still goes up by the real five.
    fixed.AddComponent<game::StructureCount>()->structureCount = 42;
    e.Instantiate(fixed, {0, 0, 0}, eng::Quaternion::Identity());
    EXPECT_EQ(text->text, "COUNT : 42");
    Frames(1);
    EXPECT_EQ(createCube::materialCounter, 5);
    EXPECT_EQ(e.Find("Fixed(Clone)").childCount(), 5) << "demolition pieces stay bonded";
}

}  // namespace

namespace {

TEST_F(StructureTest, AStructureOverTheBodyBudgetIsNotBuilt) {
    auto budget = e.CreateObject("CreateCube").AddComponent<game::SceneBudget>();
    // All four entries are the same, so the limit is 10 whichever one applies. Twelve blocks
    // exceed it and four do not.
    budget->bodyBudget = {10, 10, 10, 10};
    mgr->structures = {BlockTemplate("Twelve", 12), BlockTemplate("Four", 4)};
    mgr->structuresCount = {1, 2};
    mgr->structuresEx = {DemolitionTemplate("Big", 12)};
    mgr->structuresExCount = {1};
    Frames(1);
    mgr->CreateCurrentStructure();
    Frames(2);
    EXPECT_EQ(Tagged("Structure"), 0);
    EXPECT_EQ(createCube::materialCounter, 0);
    // The refused build did not move the index, so this steps from "Twelve" at 0 to "Four" at 1.
    mgr->CreateNextStructure();  // four blocks fit
    Frames(2);
    EXPECT_EQ(Tagged("Structure"), 4);
    mgr->CreateCurrentStructure();  // rebuilding: the four that go make room for the four that come
    Frames(2);
    EXPECT_EQ(Tagged("Structure"), 4);
    // Break-game placement obeys the same budget: the twelve pieces of "Big" exceed 10 even
    // without the four blocks standing.
    mgr->CreateNextPoint({0, 0, 40}, 0);
    Frames(1);
    EXPECT_EQ(Tagged("Breakable"), 0);
}

}  // namespace
