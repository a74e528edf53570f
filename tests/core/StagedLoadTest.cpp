// Background loads of a scene built in steps: one step per frame behind the running scene, the new
// objects dormant and out of the running scene's sight until the switch wakes them in order.

#include <algorithm>

#include "CoreFixture.h"

using namespace eng;
using coretest::CoreTest;
using coretest::Recorder;

namespace {

int IndexIn(const std::vector<std::string>& log, const std::string& entry) {
    auto it = std::find(log.begin(), log.end(), entry);
    return it == log.end() ? -1 : static_cast<int>(it - log.begin());
}

class StagedLoadTest : public CoreTest {
  protected:
    void AddThing(Engine& e, const std::string& name, const std::string& id) {
        auto r = e.CreateObject(name).AddComponent<Recorder>();
        r->out = &log;
        r->id = id;
    }
    void SetUp() override {
        engine.scenes().AddScene("old", [this](Engine& e) { AddThing(e, "OldThing", "old"); });
        engine.scenes().AddSteppedScene("new", [this](Engine&) {
            std::vector<SceneManager::Builder> steps;
            steps.emplace_back([this](Engine& e) { AddThing(e, "A", "a"); });
            steps.emplace_back([this](Engine& e) {
                // A step sees what the earlier steps built, and not the running scene.
                seenByStep = e.Find("A") && !e.Find("OldThing");
                AddThing(e, "B", "b");
            });
            steps.emplace_back([](Engine&) {});
            return steps;
        });
        engine.scenes().LoadNow(0);
        Frames(1);
        log.clear();
    }
    bool seenByStep = false;
};

TEST_F(StagedLoadTest, StepsRunOnePerFrameBehindTheRunningSceneAndTheSwitchWakesThemInOrder) {
    auto op = engine.scenes().LoadSceneAsync("new");
    ASSERT_TRUE(op);
    const float expected[] = {0.3f, 0.6f, 0.9f};
    for (float p : expected) {
        Frames(1);
        EXPECT_NEAR(op->progress, p, 1e-5);
        EXPECT_FALSE(op->isDone);
        EXPECT_EQ(engine.scenes().activeSceneName(), "old");
        EXPECT_TRUE(engine.Find("OldThing"));
        EXPECT_FALSE(engine.Find("A")) << "staged objects are out of the running scene's sight";
    }
    EXPECT_TRUE(seenByStep);
    EXPECT_EQ(IndexIn(log, "a:enable"), -1) << "nothing staged is enabled before the switch";
    EXPECT_NE(IndexIn(log, "old:update"), -1) << "the old scene keeps running";

    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(op->progress, 1);
    EXPECT_EQ(engine.scenes().activeSceneName(), "new");
    EXPECT_FALSE(engine.Find("OldThing"));
    EXPECT_TRUE(engine.Find("A"));
    int oldGone = IndexIn(log, "old:destroy"), a = IndexIn(log, "a:enable"), b = IndexIn(log, "b:enable");
    ASSERT_GE(oldGone, 0);
    EXPECT_LT(oldGone, a);
    EXPECT_LT(a, b);
    EXPECT_NE(IndexIn(log, "b:start"), -1) << "the new scene's first frame runs in the switch frame";
}

TEST_F(StagedLoadTest, AReplacedLoadDestroysWhatItStagedAndAnImmediateLoadBuildsAllSteps) {
    auto op = engine.scenes().LoadSceneAsync("new");
    Frames(2);
    size_t staged = engine.objectCount();
    // An immediate load of the old scene replaces the unfinished one.
    engine.scenes().LoadScene("old");
    Frames(3);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(engine.scenes().activeSceneName(), "old");
    EXPECT_LT(engine.objectCount(), staged);
    EXPECT_NE(IndexIn(log, "a:destroy"), -1);
    EXPECT_EQ(IndexIn(log, "a:enable"), -1);

    // All steps at once: the scene is complete on the next frame.
    log.clear();
    engine.scenes().LoadScene("new");
    Frames(1);
    EXPECT_EQ(engine.scenes().activeSceneName(), "new");
    EXPECT_TRUE(engine.Find("A") && engine.Find("B"));
    EXPECT_LT(IndexIn(log, "a:enable"), IndexIn(log, "b:enable"));
}

}  // namespace
