// The sample scenes: listed by `--scene list`, and each one, run headless with every system, shows the
// capability it is there for.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/Scenes.h"
#include "engine/platform/EngineFactory.h"
#include "engine_api/Engine.h"
#include "engine_api/ParticleSystem.h"
#include "engine_api/RigidDemolition.h"
#include "engine_api/Ui.h"
#include "engine_api/Widgets.h"
#include "support/AppTestSupport.h"

namespace {

// Starts the real program instead of an in-process engine, so the option parsing and the exit
// status are covered too.
TEST(SampleScenes, ListPrintsEverySceneWithItsIndexAndQuits) {
    auto dir = apptest::TempDir();
    auto r = apptest::RunSandbox(dir, "--scene list --data-dir data");
    ASSERT_EQ(r.status, 0) << r.err;
    // Only the first two scenes have fixed indices. The samples below are matched by name and line
    // end, so their order may change.
    EXPECT_NE(r.out.find("0 title\n1 game\n"), std::string::npos) << r.out;
    for (const char* name : {"sample-stacking", "sample-explosions", "sample-demolition", "sample-particles",
                             "sample-widgets", "sample-sound"})
        EXPECT_NE(r.out.find(std::string(" ") + name + "\n"), std::string::npos) << name << "\n" << r.out;
}

using Placed = std::vector<std::pair<eng::SceneObject, eng::Vector3>>;

/// The active objects named `name` with their positions.
Placed Positions(eng::Engine& e, const std::string& name) {
    Placed out;
    // activeInHierarchy also leaves out objects that are switched off through a parent. Each
    // handle is stored with its position at this moment, so MostMoved can compare the two later.
    for (eng::SceneObject o : e.AllObjects())
        if (o.name() == name && o.activeInHierarchy()) out.emplace_back(o, o.position());
    return out;
}

/// Largest distance any of `before` has moved since (objects gone count as not moved).
float MostMoved(const Placed& before) {
    // Stays 0 for an empty list, so a check for little movement must first make sure that there
    // are objects at all.
    float most = 0;
    // A handle can outlive its object; testing it first keeps position() from being asked of one
    // that is gone.
    for (auto& [o, p] : before)
        if (o) most = std::max(most, eng::Vector3::Distance(o.position(), p));
    return most;
}

// One row of the table below: SampleRun loads the scene, lets it run and then hands over to
// `check`.
struct SampleCase {
    const char* scene;
    double seconds;
    /// Checks the capability after `seconds`; `start` holds the block positions of the first frame.
    std::function<void(eng::Engine&, const Placed& start)> check;
};

// Holds no state, because each case builds its own engine in the test body.
class SampleRun : public ::testing::TestWithParam<SampleCase> {};

TEST_P(SampleRun, ShowsItsCapability) {
    const SampleCase& c = GetParam();
    eng::AppConfig config;
    config.headless = true;
    // The simulation advances by the same step each frame, so the times in the table do not depend
    // on the speed of the machine.
    config.fixedDt = 1.0 / 60.0;
    config.dataDir = apptest::TempDir("_data").string();
    auto engine = eng::CreateEngine(config);
    content::RegisterScenes(*engine);
    int index = engine->scenes().IndexOf(c.scene);
    // An unknown scene must stop the case here, before a negative index reaches LoadNow.
    ASSERT_GE(index, 0) << c.scene;
    engine->scenes().LoadNow(index);
    // The snapshot below is taken after one frame, so movement is measured from a scene that has
    // already started running.
    testsupport::Frames(*engine, 1);
    auto start = Positions(*engine, "Block");
    testsupport::Seconds(*engine, c.seconds);
    ASSERT_TRUE(engine->Find("SampleCaption")) << "every sample names its capability";
    // An ASSERT inside a check returns only from that lambda, so the call stays last in the test.
    c.check(*engine, start);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, SampleRun,
    ::testing::Values(SampleCase{"sample-stacking", 3.5,
                                 [](eng::Engine&, const auto& start) {
                                     // Comes first because MostMoved gives 0 for an empty list,
                                     // which would meet the limit below without a single block.
                                     ASSERT_GT(start.size(), 40u);
                                     EXPECT_LT(MostMoved(start), 0.1f) << "the stacks settle and stand";
                                 }},
                      SampleCase{"sample-explosions", 2.5,
                                 [](eng::Engine&, const auto& start) {
                                     // MostMoved is a maximum, so one block thrown more than one
                                     // unit is enough.
                                     EXPECT_GT(MostMoved(start), 1.0f) << "a blast pushed";
                                 }},
                      SampleCase{"sample-demolition", 3,
                                 [](eng::Engine& e, const auto&) {
                                     auto towers = e.FindObjectsOfType<eng::RigidDemolition>();
                                     int whole = 0, broken = 0;
                                     // The conditional yields the counter itself, which is then
                                     // raised. Towers with 96 and 80 pieces, for example, give
                                     // whole 1 and broken 1.
                                     for (auto& t : towers) (t->pieceCount() == 96 ? whole : broken) += 1;
                                     EXPECT_EQ(whole, 1) << "the right tower stands untouched";
                                     // A lower bound, as more than one component may end up with a
                                     // different piece count.
                                     EXPECT_GE(broken, 1) << "the left tower lost pieces";
                                 }},
                      SampleCase{"sample-particles", 1.5,
                                 [](eng::Engine& e, const auto&) {
                                     for (const char* name : {"Fountain", "Smoke", "Sparks"}) {
                                         auto ps = e.Find(name).GetComponent<eng::ParticleSystem>();
                                         ASSERT_TRUE(ps) << name;
                                         EXPECT_GT(ps->particleCount(), 0) << name;
                                     }
                                 }},
                      SampleCase{
                          "sample-widgets", 0.2,
                          [](eng::Engine& e, const auto&) {
                              // The controls are looked up by object name with the same call that
                              // a scripted click uses.
                              for (const char* name : {"DemoButton", "DemoNormal", "DemoSlider", "DemoName"})
                                  EXPECT_TRUE(e.ui().FindPressable(name)) << name;
                          }},
                      SampleCase{"sample-sound", 2.5,
                                 [](eng::Engine& e, const auto&) {
                                     // The label is read after 2.5 s, past the change at 2 s; a
                                     // shorter run would still find the first sound's name.
                                     auto label = e.Find("SoundName").GetComponent<eng::Text>();
                                     ASSERT_TRUE(label);
                                     EXPECT_EQ(label->text, "Playing <b>missile</b>")
                                         << "the second sound plays at 2 s";
                                 }}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so
        // "sample-stacking" becomes "sample_stacking".
        std::string n = info.param.scene;
        for (char& ch : n)
            if (ch == '-') ch = '_';
        return n;
    });

}  // namespace
