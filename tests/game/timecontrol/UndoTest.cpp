// Undo and redo in the game scene through the real engine: a blast with a chained TNT block, a
// placement and a delete by pointer, the buttons and keys, and the step bound.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "engine_api/Physics.h"
#include "game/destruction/DetonationNames.h"
#include "game/timecontrol/SceneTracker.h"
#include "game/timecontrol/UndoHistory.h"
#include "support/GameRunSupport.h"

namespace {

using gametest::GameRun;

/// One content object as the scene shows it: name, pose and its own body's velocity.
struct Shown {
    std::string name;
    eng::Vector3 position, velocity;
    eng::Quaternion rotation;
};

/// Every content root of the scene, in a fixed order (name, then position on a coarse grid).
std::vector<Shown> Content(eng::Engine& e) {
    std::vector<Shown> out;
    for (eng::SceneObject o : e.RootObjects()) {
        if (!game::SceneTracker::IsContent(o)) continue;
        Shown s{o.name(), o.position(), {}, o.rotation()};
        if (auto rb = o.GetComponent<eng::Rigidbody>()) s.velocity = rb->velocity();
        out.push_back(s);
    }
    auto key = [](const Shown& s) {
        return std::make_tuple(s.name, std::lround(s.position.x * 10), std::lround(s.position.y * 10),
                               std::lround(s.position.z * 10));
    };
    std::sort(out.begin(), out.end(), [&](const Shown& a, const Shown& b) { return key(a) < key(b); });
    return out;
}

/// The largest difference in any pose or velocity component; infinity when the lists differ in
/// length or names.
float Distance(const std::vector<Shown>& a, const std::vector<Shown>& b) {
    if (a.size() != b.size()) return INFINITY;
    float worst = 0;
    auto take = [&](float x, float y) { worst = std::max(worst, std::fabs(x - y)); };
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].name != b[i].name) return INFINITY;
        take(a[i].position.x, b[i].position.x), take(a[i].position.y, b[i].position.y);
        take(a[i].position.z, b[i].position.z);
        take(a[i].velocity.x, b[i].velocity.x), take(a[i].velocity.y, b[i].velocity.y);
        take(a[i].velocity.z, b[i].velocity.z);
        float dot = a[i].rotation.x * b[i].rotation.x + a[i].rotation.y * b[i].rotation.y +
                    a[i].rotation.z * b[i].rotation.z + a[i].rotation.w * b[i].rotation.w;
        take(std::fabs(dot), 1);
    }
    return worst;
}

int Named(const std::vector<Shown>& list, const std::string& name) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [&](const Shown& s) { return s.name == name; }));
}

class UndoTest : public ::testing::Test {
  protected:
    game::UndoHistory& history() { return *game::UndoHistory::Of(*run.engine); }
    /// A pile of `nx` x `ny` x `nz` cubes from the controller's cube template around `at`, counted.
    void Pile(eng::Vector3 at, int nx, int ny, int nz) {
        eng::SceneObject cube = run.controller().cubeNormalPref;
        for (int y = 0; y < ny; ++y)
            for (int x = 0; x < nx; ++x)
                for (int z = 0; z < nz; ++z)
                    run.engine->Instantiate(cube, at + eng::Vector3{x * 1.1f, 0.55f + y * 1.02f, z * 1.1f},
                                            eng::Quaternion::Identity());
        game::createCube::materialCounter += nx * ny * nz;
    }
    /// Presses `key` with the left Ctrl key held, over the next two frames.
    void Key(const std::string& key) {
        if (!keys_) {
            auto feed = std::make_unique<KeyFeed>();
            keys_ = feed.get();
            eng::EngineAccess::AddSystem(*run.engine, std::move(feed));
        }
        keys_->down = {"LeftCtrl", key};
        run.Frames(1);
        keys_->up = {key, "LeftCtrl"};
        run.Frames(1);
    }
    /// Feeds the queued keys at the start of the next frame, as the script runner does.
    struct KeyFeed : eng::EngineSystem {
        std::vector<std::string> down, up;
        void BeginFrame(eng::Engine& e) override {
            auto* in = eng::EngineAccess::FindSystem<eng::InputSystem>(e);
            for (auto& k : down) in->FeedKeyDown(k);
            for (auto& k : up) in->FeedKeyUp(k);
            down.clear(), up.clear();
        }
    };
    GameRun run;
    KeyFeed* keys_ = nullptr;
};

TEST_F(UndoTest, BlastIsUndoneWithTheTntItChainedToAndRedoneToItsOutcome) {
    eng::Engine& e = *run.engine;
    Pile({-3, 0, 12}, 5, 4, 5);
    eng::SceneObject tnt = e.Instantiate("TNT", {0, 0.5f, 9.5f}, eng::Quaternion::Identity());
    ASSERT_TRUE(tnt);
    run.Frames(90);
    std::vector<Shown> before = Content(e);
    int obBefore = game::createCube::materialCounter;
    ASSERT_EQ(Named(before, "TNT(Clone)"), 1);

    // A bomb's blast beside the pile frees and lights the TNT block, which goes off and is removed.
    e.Instantiate(game::kCraftDetonation, {0, 0.5f, 8}, eng::Quaternion::Identity());
    run.Frames(420);
    std::vector<Shown> after = Content(e);
    ASSERT_EQ(Named(after, "TNT(Clone)"), 0) << "the chained TNT block blew up and left";
    ASSERT_GT(Distance(before, after), 1.0f) << "the blast moved the pile";
    EXPECT_EQ(history().undoCount() + (history().stepOpen() ? 1 : 0), 1) << "the chain is one step";

    ASSERT_TRUE(history().Undo());
    EXPECT_LE(Distance(before, Content(e)), 1e-4f);
    EXPECT_EQ(game::createCube::materialCounter, obBefore);
    run.Frames(1);
    EXPECT_EQ(Named(Content(e), "TNT(Clone)"), 1) << "the TNT block is back";
    EXPECT_FALSE(tnt) << "as a new object";

    ASSERT_TRUE(history().Redo());
    EXPECT_LE(Distance(after, Content(e)), 1e-4f);
    run.Frames(1);
    EXPECT_EQ(Named(Content(e), "TNT(Clone)"), 0);
}

TEST_F(UndoTest, PlacementAndDeleteByPointerUndoAndRedoThroughButtonsAndKeys) {
    eng::Engine& e = *run.engine;
    run.Frames(30);
    std::vector<Shown> empty = Content(e);
    run.Click("ModeCube5_5");
    run.Tap({640, 420});
    run.Frames(60);
    std::vector<Shown> placed = Content(e);
    ASSERT_EQ(game::createCube::materialCounter, 91);
    ASSERT_EQ(placed.size(), empty.size() + 91);

    // Delete one piece under the pointer.
    run.Click("ModeDelete");
    eng::RaycastHit hit;
    eng::Ray ray = e.graphics().mainCamera()->ScreenPointToRay({640, 420});
    ASSERT_TRUE(e.physics().Raycast(ray, hit));
    run.Tap({640, 420});
    run.Frames(30);
    std::vector<Shown> deleted = Content(e);
    ASSERT_EQ(deleted.size(), placed.size() - 1);

    // The button undoes the delete (the piece comes back), Ctrl+Z the placement.
    run.Click("Undo");
    EXPECT_EQ(Content(e).size(), placed.size());
    EXPECT_EQ(game::createCube::materialCounter, 91);
    Key("Z");
    EXPECT_EQ(Content(e).size(), empty.size());
    EXPECT_EQ(game::createCube::materialCounter, 0);
    EXPECT_FALSE(history().Undo()) << "nothing older";
    EXPECT_EQ(Content(e).size(), empty.size());

    // Redo brings both back in order.
    EXPECT_TRUE(history().Redo());
    run.Frames(1);
    EXPECT_EQ(Content(e).size(), placed.size());
    EXPECT_EQ(game::createCube::materialCounter, 91);
    run.Click("Redo");
    EXPECT_EQ(Content(e).size(), deleted.size());
    run.Frames(1);
    auto ui = [&](const char* name) {
        return run.engine->ui().FindPressable(name).GetComponent<eng::Button>()->interactable;
    };
    EXPECT_TRUE(ui("Undo"));
    EXPECT_FALSE(ui("Redo")) << "nothing left to redo";
}

TEST_F(UndoTest, TheNukeButtonsBombAndItsBlastUndoAsOneStepAndDoNotGoOffAgain) {
    eng::Engine& e = *run.engine;
    Pile({-2, 0, -2}, 4, 2, 4);
    run.Frames(240);
    std::vector<Shown> before = Content(e);
    run.Click("WowNuke");
    run.Frames(240);
    std::vector<Shown> after = Content(e);
    ASSERT_GT(Distance(before, after), 1.0f) << "the dropped bomb went off and threw the pile";

    run.Click("Undo");
    run.Frames(1);
    EXPECT_LE(Distance(before, Content(e)), 0.02f) << "pile back, bomb gone";
    run.Frames(240);
    EXPECT_LE(Distance(before, Content(e)), 0.05f) << "nothing blew up again";
    EXPECT_EQ(history().redoCount(), 1);

    run.Click("Redo");
    run.Frames(1);
    EXPECT_LT(Distance(after, Content(e)), INFINITY) << "the outcome is back";
}

TEST_F(UndoTest, LimitedPropsBroughtBackByUndoOrRedoTakeTheirSlotAgain) {
    // The tornado (second panel, number 53) is limited to two.
    eng::Engine& e = *run.engine;
    run.Frames(30);
    game::createCube& c = run.controller();
    auto tornadoes = [&] {
        int n = 0;
        for (eng::SceneObject o : e.RootObjects()) n += o.name() == "Tornado(Clone)";
        return n;
    };
    c.PropsModeSelect(1, 53);
    run.Tap({640, 480});
    run.Frames(5);
    ASSERT_EQ(tornadoes(), 1);
    run.Click("Undo");
    run.Click("Redo");
    run.Frames(5);
    ASSERT_EQ(tornadoes(), 1);
    EXPECT_EQ(c.props2Count[53], 1) << "the tornado made again holds its slot";
    // Deleted and brought back by undo, it holds its slot too.
    c.ModeSelect(game::createCube::ModeName::Delete);
    run.Tap({640, 480});
    run.Frames(5);
    ASSERT_EQ(tornadoes(), 0);
    run.Click("Undo");
    run.Frames(5);
    ASSERT_EQ(tornadoes(), 1);
    c.PropsModeSelect(1, 53);
    for (float x : {500.0f, 780.0f, 900.0f}) run.Tap({x, 480});
    run.Frames(5);
    EXPECT_EQ(tornadoes(), 2) << "no more than the limit";
}

TEST_F(UndoTest, KeepsFiftyStepsAndUndoPastTheOldestDoesNothing) {
    eng::Engine& e = *run.engine;
    game::UndoHistory& h = history();
    h.maxSteps = 55;
    run.Frames(30);
    size_t start = Content(e).size();
    for (int i = 0; i < 60; ++i) {
        h.OpenStep(game::UndoStepKind::Action, "Cube");
        run.engine->Instantiate(run.controller().cubeNormalPref, {i * 2.0f - 60, 0.6f, 20},
                                eng::Quaternion::Identity());
        ++game::createCube::materialCounter;
        run.Frames(2);
    }
    ASSERT_EQ(Content(e).size(), start + 60);
    int undone = 0;
    while (h.Undo()) ++undone;
    EXPECT_EQ(undone, 55) << "the oldest five went beyond the bound";
    run.Frames(1);
    EXPECT_EQ(Content(e).size(), start + 5);
    EXPECT_EQ(game::createCube::materialCounter, 5);
    EXPECT_FALSE(h.Undo());
    EXPECT_EQ(game::createCube::materialCounter, 5);
    EXPECT_EQ(h.redoCount(), 55);
    EXPECT_GT(h.bytes(), 0u);
}

}  // namespace
