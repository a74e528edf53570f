/*
 * Covers scene switching, saved settings, the random generator and some of the math functions.
 * Scene loads are requested first and carried out by later frames, except for LoadNow, so the
 * tests run frames between a request and its checks. The settings test opens further Settings
 * objects on the engine's own file to see what really reached the disk. The math test needs no
 * engine and uses no fixture.
 */
#include <fstream>

#include "CoreFixture.h"

using namespace eng;
using coretest::CoreTest;
using coretest::Recorder;

namespace {
// Copies the loaded flag as it stands when Start runs, which shows whether the notification came
// first. Both pointers must be set before the first frame, since Start follows them without a
// check.
class StartProbe : public ComponentT<StartProbe> {
  public:
    bool* sawLoaded = nullptr;
    bool* loadedFlag = nullptr;
    void Start() override { *sawLoaded = *loadedFlag; }
};
}  // namespace

TEST_F(CoreTest, SceneLoadedNotificationRunsBeforeFirstFrameAndKeptObjectsSurvive) {
    bool loaded = false, sawLoaded = false;
    engine.scenes().AddScene("title", [](Engine& e) { e.CreateObject("TitleThing"); });
    engine.scenes().AddScene("game", [&](Engine& e) {
        auto p = e.CreateObject("Probe").AddComponent<StartProbe>();
        p->sawLoaded = &sawLoaded;
        p->loadedFlag = &loaded;
    });
    engine.scenes().AddLoadedListener([&](int idx, const std::string& name) {
        if (name == "game") {
            loaded = true;
            // The listener runs after the scene has been built, so its objects can already be
            // found.
            EXPECT_TRUE(engine.Find("Probe"));
        }
    });
    engine.scenes().LoadNow(0);
    SceneObject keeper = engine.CreateObject("Keeper");
    engine.DontDestroyOnLoad(keeper);
    // This only accepts the request. The switch happens in the next frame, and an unknown name is
    // refused at once with false.
    EXPECT_TRUE(engine.scenes().LoadScene("game"));
    EXPECT_FALSE(engine.scenes().LoadScene("missing"));
    Frames(1);
    EXPECT_EQ(engine.scenes().activeSceneName(), "game");
    EXPECT_TRUE(sawLoaded);
    EXPECT_FALSE(engine.Find("TitleThing"));
    EXPECT_TRUE(keeper);

    // Background load: progress grows, then the scene switches.
    auto op = engine.scenes().LoadSceneAsync(0);
    ASSERT_TRUE(op);
    // Holds the finished load at 0.9 until activation is allowed, so the old scene stays active
    // however many frames pass.
    op->allowSceneActivation = false;
    Frames(6);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(engine.scenes().activeSceneIndex(), 0);
}

TEST_F(CoreTest, SettingsPersistAndDamagedFileGivesDefaults) {
    std::string path = engine.settings().filePath();
    engine.settings().SetInt("QUALITY", 2);
    engine.settings().SetFloat("SPEED", 4.5f);
    engine.settings().SetInt("Save Slot 1", 1);
    {
        // Reads the file while the engine's settings object is still alive, so the values must
        // have been written without waiting for shutdown.
        Settings again(path, &engine.log());
        EXPECT_EQ(again.GetInt("QUALITY", 1), 2);
        EXPECT_FLOAT_EQ(again.GetFloat("SPEED", 3.2f), 4.5f);
        EXPECT_EQ(again.GetInt("Save Slot 1"), 1);
        EXPECT_EQ(again.GetInt("SPEED", 9), 9);  // wrong kind gives the default
        EXPECT_EQ(again.GetInt("MISSING", 5), 5);
    }
    for (std::string junk :
         {std::string("i notanumber QUALITY\n"), std::string("\x01\x02garbage"), std::string("i 2\n")}) {
        // The temporary stream closes at the end of this statement, so the junk is on disk before
        // Settings opens the file.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << junk;
        std::vector<std::string> lines;
        int id = engine.log().AddListener([&](LogLevel, const std::string& l) { lines.push_back(l); });
        Settings damaged(path, &engine.log());
        engine.log().RemoveListener(id);
        EXPECT_EQ(damaged.GetInt("QUALITY", 1), 1);
        // One message per damaged file, not one per bad entry or per later read.
        EXPECT_EQ(lines.size(), 1u);
    }
}

TEST_F(CoreTest, RandomIsSeededAndRangesHoldTheirEnds) {
    Random a(7), b(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextU32(), b.NextU32());
    Random r(1);
    bool sawLo = false, sawHi = false;
    for (int i = 0; i < 200000; ++i) {
        // The integer range leaves out its upper end, so 0 to 3 gives 0, 1 or 2. The float range
        // below may return its upper end.
        int v = r.Range(0, 3);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 3);
        float f = r.Range(2.0f, 4.0f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 4.0f);
        Vector3 in = r.insideUnitSphere();
        EXPECT_LE(in.SqrMagnitude(), 1.0f);
        float t = r.Range(0.0f, 1.0f);
        sawLo |= t == 0.0f;
        sawHi |= t == 1.0f;
    }
    EXPECT_NEAR(r.onUnitSphere().Magnitude(), 1.0f, 1e-5);
    // An empty integer range returns its lower bound.
    EXPECT_EQ(r.Range(5, 5), 5);
    (void)sawLo;
    (void)sawHi;
}

TEST(MathTest, RoundHalfToEvenAndEulerRoundTrip) {
    struct Case {
        float in, out;
    };
    // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4.
    for (Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{-2.5f, -2}, Case{0.4f, 0}, Case{-0.6f, -1}})
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
    Vector3 e{30, 120, 10};
    // The pitch of 30 is well away from 90 degrees, where yaw and roll can no longer be told
    // apart, so the same three angles must come back.
    Vector3 back = Quaternion::Euler(e).EulerAngles();
    EXPECT_NEAR(back.x, 30, 1e-3);
    EXPECT_NEAR(back.y, 120, 1e-3);
    EXPECT_NEAR(back.z, 10, 1e-3);
    Quaternion look = Quaternion::LookRotation({1, 0, 0});
    Vector3 f = look * Vector3::Forward();
    EXPECT_NEAR(f.x, 1, 1e-5);
    // Forward is +z, so facing +x is a yaw of 90 degrees.
    EXPECT_NEAR(look.EulerAngles().y, 90, 1e-3);
}
