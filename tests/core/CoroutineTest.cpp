/*
 * Runs coroutines on a component and checks in which frame, or at what unscaled time, their waits
 * end. The Waiter coroutines leave their results in plain fields, and the tests advance the engine
 * frame by frame and read those fields between frames. Timing limits assume frames of 1/60 s, the
 * step the headless engine advances by. The last test checks the clocks directly, without a
 * coroutine.
 */
#include "CoreFixture.h"

using namespace eng;
using coretest::CoreTest;

namespace {

class Waiter : public ComponentT<Waiter> {
  public:
    // Stays at -1 until the wait ends, so a negative value means that the coroutine has not
    // finished.
    double gameDoneAt = -1, realDoneAt = -1;
    int steps = 0, fixedSeen = 0, endOfFrame = 0, nestedDone = 0;
    Coroutine Game(double s) {
        co_await WaitForSeconds{s};
        // Read from the unscaled clock although the wait follows game time. On the game clock a
        // wait of 1 s would end near 1 at half speed too, and the stretching would not show.
        gameDoneAt = engine().time().unscaledTime();
    }
    Coroutine Chain(int links, double s) {
        for (int i = 0; i < links; ++i) co_await WaitForSeconds{s};
        gameDoneAt = engine().time().unscaledTime();
    }
    Coroutine Real(double s) {
        co_await WaitForSecondsRealtime{s};
        realDoneAt = engine().time().unscaledTime();
    }
    // Never finishes by itself, so steps equals one for the start plus one for each frame it was
    // resumed in.
    Coroutine Count() {
        for (;;) {
            ++steps;
            co_await NextFrame{};
        }
    }
    Coroutine Fixed() {
        co_await WaitForFixedUpdate{};
        ++fixedSeen;
        co_await WaitForEndOfFrame{};
        ++endOfFrame;
    }
    Coroutine Inner() {
        co_await NextFrame{};
        co_await NextFrame{};
        ++nestedDone;
    }
    Coroutine Outer() {
        co_await Inner();
        co_await Inner();
        // Added after both inner sequences have ended, so the total of 12 is 1 + 1 + 10.
        nestedDone += 10;
    }
};

}  // namespace

TEST_F(CoreTest, GameWaitsStretchWithTimeScaleAndFreezeAtZeroRealWaitsDoNot) {
    struct Case {
        float scale;
        double expectGameDone;  // unscaled seconds, -1 = never within 3 s
    };
    for (Case c : {Case{1, 1.0}, Case{0.5f, 2.0}, Case{0, -1}}) {
        coretest::CoreTest::SetUp();
        // A new engine for each scale starts the clocks at zero. The fixture's own engine takes no
        // part in the loop.
        Engine e(Options());
        e.log().SetEcho(false);
        e.time().SetTimeScale(c.scale);
        auto w = e.CreateObject("w").AddComponent<Waiter>();
        w->StartCoroutine(w->Game(1.0));
        w->StartCoroutine(w->Real(1.0));
        // 180 frames make 3 s, enough for the 2 s that a 1 s wait takes at half speed.
        for (int i = 0; i < 180; ++i) e.RunFrame();
        if (c.expectGameDone < 0)
            EXPECT_LT(w->gameDoneAt, 0) << "scale " << c.scale;
        else
            EXPECT_NEAR(w->gameDoneAt, c.expectGameDone, 2.5 / 60) << "scale " << c.scale;
        EXPECT_NEAR(w->realDoneAt, 1.0, 2.5 / 60) << "scale " << c.scale;
    }
}

TEST_F(CoreTest, ChainedWaitsOfWholeFramesDoNotDrift) {
    // 40 waits of 0.25 s at 1/60 s frames: 15 frames each, 10 s in all, however the clock rounds.
    auto w = engine.CreateObject("w").AddComponent<Waiter>();
    w->StartCoroutine(w->Chain(40, 0.25));
    // The wait should end near frame 600, and the cap of 700 ends the loop if it never does. One
    // extra frame per link would add 40 frames, about 0.67 s, far beyond the 0.025 s allowed
    // below.
    for (int i = 0; i < 700 && w->gameDoneAt < 0; ++i) engine.RunFrame();
    EXPECT_NEAR(w->gameDoneAt, 10.0, 1.5 / 60);
}

TEST_F(CoreTest, SequencesStopByNameAllAndWithTheirOwner) {
    auto w = engine.CreateObject("w").AddComponent<Waiter>();
    w->StartCoroutine(w->Count(), "count");
    EXPECT_EQ(w->steps, 1);  // runs to its first wait at once
    Frames(3);
    EXPECT_EQ(w->steps, 4);
    w->StopCoroutine("other");
    Frames(1);
    EXPECT_EQ(w->steps, 5);
    w->StopCoroutine("count");
    Frames(2);
    EXPECT_EQ(w->steps, 5);

    w->StartCoroutine(w->Count());
    // The new sequence has already run to its first wait, which raises steps from 5 to 6. Stopping
    // it before the next frame keeps it at 6.
    w->StopAllCoroutines();
    Frames(1);
    EXPECT_EQ(w->steps, 6);

    auto v = engine.CreateObject("v").AddComponent<Waiter>();
    v->StartCoroutine(v->Count());
    engine.Destroy(v.gameObject());
    Frames(3);  // destroyed with its owner: nothing dangles (checked by the sanitizer build)
    EXPECT_FALSE(v);
}

TEST_F(CoreTest, FixedEndOfFrameAndNestedWaits) {
    auto w = engine.CreateObject("w").AddComponent<Waiter>();
    w->StartCoroutine(w->Fixed());
    w->StartCoroutine(w->Outer());
    Frames(1);
    EXPECT_EQ(w->fixedSeen, 0);  // 1/60 s is less than one 0.02 s step
    Frames(1);
    // Two frames add up to about 0.033 s, which passes the first 0.02 s step but not the second.
    EXPECT_EQ(w->fixedSeen, 1);
    EXPECT_EQ(w->endOfFrame, 1);
    Frames(4);
    // The two inner sequences wait two frames each, so the six frames run so far are enough.
    EXPECT_EQ(w->nestedDone, 12);
}

TEST_F(CoreTest, TimeScaleZeroFreezesGameClockAndPhysicsSteps) {
    engine.time().SetTimeScale(0);
    Frames(10);
    EXPECT_EQ(engine.time().time(), 0);
    EXPECT_EQ(engine.physicsStepsLastFrame(), 0);
    EXPECT_NEAR(engine.time().unscaledTime(), 10.0 / 60, 1e-9);
    // A negative scale is clamped to zero, so game time cannot run backwards.
    engine.time().SetTimeScale(-3);
    EXPECT_EQ(engine.time().timeScale(), 0);
}
