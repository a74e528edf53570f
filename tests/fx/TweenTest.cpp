// Tweens driven by real engine frames: timing on both clocks, sequences, callbacks, kills, shakes,
// loops, colours and template copies.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Tween.h"
#include "engine_api/Widgets.h"

namespace {

// This must match the engine's default frame step, because Seconds uses it to turn a time into a
// number of frames.
constexpr float kDt = 1.0f / 60.0f;

class TweenTest : public ::testing::Test {
  protected:
    eng::Engine e{eng::EngineOptions{}};
    eng::SceneObject obj = e.CreateObject("Target");
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.RunFrame();
    }
    // Rounding to the nearest frame matters: a quotient a hair below 30 would lose a whole frame
    // if it were cut off.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / kDt))); }
};

void ExpectTweenNear(eng::Vector3 a, eng::Vector3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(TweenEase, EndsAtZeroAndOne) {
    for (eng::Ease ease :
         {eng::Ease::Linear, eng::Ease::InQuad, eng::Ease::OutQuad, eng::Ease::InOutQuad, eng::Ease::InCubic,
          eng::Ease::OutCubic, eng::Ease::InOutCubic, eng::Ease::InOutSine, eng::Ease::OutBack}) {
        // OutBack goes above 1 on the way, yet like the others it must start at 0 and settle at
        // exactly 1.
        EXPECT_NEAR(eng::Evaluate(ease, 0), 0, 1e-5f);
        EXPECT_NEAR(eng::Evaluate(ease, 1), 1, 1e-5f);
        EXPECT_NEAR(eng::Evaluate(ease, 2), 1, 1e-5f);  // clamped
    }
    EXPECT_NEAR(eng::Evaluate(eng::Ease::InQuad, 0.5f), 0.25f, 1e-5f);
    EXPECT_GT(eng::Evaluate(eng::Ease::OutBack, 0.8f), 1.0f);  // overshoots
}

TEST_F(TweenTest, MoveReachesItsEndOnTimeAndCompletesOnce) {
    int completed = 0;
    auto t = eng::Play(obj, eng::MoveTo(obj, {6, 0, 0}, 1.0f).WithEase(eng::Ease::Linear));
    t->OnComplete([&] { ++completed; });
    Seconds(0.5f);
    // Linear easing puts the object at 3 halfway through. One frame covers 6 / 60 = 0.1, so the
    // tolerance allows for being a frame off.
    EXPECT_NEAR(obj.position().x, 3, 0.11f);
    EXPECT_EQ(completed, 0);
    Seconds(0.6f);
    ExpectTweenNear(obj.position(), {6, 0, 0});
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t);  // removed itself
    Frames(10);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, GameClockFreezesAtTimeScaleZeroUnscaledDoesNot) {
    struct Case {
        eng::TweenClock clock;
        bool moves;
    };
    for (Case c : {Case{eng::TweenClock::Game, false}, Case{eng::TweenClock::Unscaled, true}}) {
        // Both cases share one object, so it is put back at the origin first.
        obj.SetPosition({});
        e.time().SetTimeScale(0);
        eng::Play(obj, eng::MoveTo(obj, {0, 4, 0}, 0.5f))->SetClock(c.clock);
        Seconds(1);
        EXPECT_EQ(obj.position().y > 3.99f, c.moves);
        e.time().SetTimeScale(1);
        // The tween on the game clock is still waiting here. If it were not killed, it would start
        // moving the object once the time scale is back at 1 and disturb the next case.
        eng::KillTweens(obj);
        Frames(1);
    }
}

TEST_F(TweenTest, SequenceRunsStepsInOrderAndContinuesFromWhereTheLastEnded) {
    std::vector<std::pair<const char*, double>> calls;
    auto seq = eng::NewSequence(obj);
    // Join runs the scaling alongside the move before it, so it adds nothing to the length: 0.5 +
    // 0.5 + 0.25 = 1.25 s.
    seq->Append(eng::MoveTo(obj, {2, 0, 0}, 0.5f))
        .Join(eng::ScaleTo(obj, {3, 3, 3}, 0.5f))
        .AppendCallback([&] {
            calls.push_back({"moved", e.time().time()});
        })
        .AppendInterval(0.5f)
        .Append(eng::MoveBy(obj, {0, 1, 0}, 0.25f))
        .OnComplete([&] {
            calls.push_back({"done", e.time().time()});
        });
    EXPECT_NEAR(seq->duration(), 1.25f, 1e-5f);
    // This lands inside the pause between 0.5 and 1 s, when the first two tweens are done and the
    // next has not begun.
    Seconds(0.75f);
    ExpectTweenNear(obj.position(), {2, 0, 0});
    ExpectTweenNear(obj.localScale(), {3, 3, 3});
    Seconds(0.6f);
    // MoveBy takes its start from where the object is when its turn comes, so (0, 1, 0) is added
    // to (2, 0, 0) and not to the position at the time the sequence was built.
    ExpectTweenNear(obj.position(), {2, 1, 0});
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_STREQ(calls[0].first, "moved");
    EXPECT_NEAR(calls[0].second, 0.5, 2 * kDt);
    EXPECT_STREQ(calls[1].first, "done");
    EXPECT_NEAR(calls[1].second, 1.25, 2 * kDt);
}

TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEnd) {
    struct Case {
        bool complete;
        float endX;
        int completions;
    };
    // A negative endX stands for staying at the position reached when the tween was killed.
    // Completing instead jumps to 10 and runs the completion callback once.
    for (Case c : {Case{false, -1, 0}, Case{true, 10, 1}}) {
        obj.SetPosition({});
        int completed = 0;
        auto t = eng::Play(obj, eng::MoveTo(obj, {10, 0, 0}, 1.0f));
        t->OnComplete([&] { ++completed; });
        Seconds(0.3f);
        float mid = obj.position().x;
        EXPECT_GT(mid, 0.5f);
        // The result is the number of tweens killed.
        EXPECT_EQ(eng::KillTweens(obj, c.complete), 1);
        Seconds(0.5f);
        EXPECT_NEAR(obj.position().x, c.endX < 0 ? mid : c.endX, 1e-4f);
        EXPECT_EQ(completed, c.completions);
        EXPECT_FALSE(t);
    }
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndEndsWhereOtherMovementLeftTheObject) {
    obj.SetPosition({1, 5, 0});
    const eng::Vector3 strength{3, 3, 0};
    auto t = eng::Play(obj, eng::ShakePosition(obj, 1.5f, strength));
    t->SetClock(eng::TweenClock::Unscaled);
    // This tracks where the object would be without the shake. It takes the same z steps as the
    // object, so the difference between the two is the shake's offset alone.
    eng::Vector3 base{1, 5, 0};
    float peakX = 0, peakY = 0;
    // A hundred frames are about 1.67 s, enough to outlast the 1.5 s shake, so the final check
    // sees the object with no offset left.
    for (int i = 0; i < 100; ++i) {
        // Something else moves the object meanwhile (the camera flying while it shakes).
        obj.SetPosition(obj.position() + eng::Vector3{0, 0, 0.01f});
        base.z += 0.01f;
        e.RunFrame();
        eng::Vector3 off = obj.position() - base;
        peakX = std::max(peakX, std::fabs(off.x));
        peakY = std::max(peakY, std::fabs(off.y));
        // The strength along z is 0, so the shake must leave the outside movement on that axis
        // untouched.
        EXPECT_NEAR(off.z, 0, 1e-4f);
        EXPECT_LE(std::fabs(off.x), strength.x + 1e-4f);
        EXPECT_LE(std::fabs(off.y), strength.y + 1e-4f);
    }
    // Without a lower bound on the peaks, a shake that never moved anything would pass the limits
    // above.
    EXPECT_GT(peakX, 0.5f);
    EXPECT_GT(peakY, 0.5f);
    EXPECT_FALSE(t);
    ExpectTweenNear(obj.position(), base, 1e-3f);
}

TEST_F(TweenTest, KilledShakeRemovesItsOffset) {
    obj.SetLocalScale({1, 1, 1});
    eng::Play(obj, eng::ShakeScale(obj, 2.0f, {0.5f, 0.5f, 0.5f}, 30, false));
    Seconds(0.4f);
    EXPECT_GT((obj.localScale() - eng::Vector3::One()).Magnitude(), 1e-3f);
    eng::KillTweens(obj);
    // No frame runs after the kill, so the offset has to be taken off within KillTweens itself.
    ExpectTweenNear(obj.localScale(), eng::Vector3::One());
}

TEST_F(TweenTest, LoopsRestartOrComeBackAndCompleteOnceAtTheEnd) {
    struct Case {
        eng::LoopType type;
        int loops;
        float endX;
    };
    // Three restarts of 0.25 s end at 1. With Yoyo the second loop runs backwards, so two loops
    // end at 0. The 90 frames below are 1.5 s, longer than either.
    for (Case c : {Case{eng::LoopType::Restart, 3, 1}, Case{eng::LoopType::Yoyo, 2, 0}}) {
        obj.SetPosition({});
        int completed = 0;
        float maxX = 0;
        eng::Play(obj, eng::MoveTo(obj, {1, 0, 0}, 0.25f))->SetLoops(c.loops, c.type).OnComplete([&] {
            ++completed;
        });
        for (int i = 0; i < 90; ++i) {
            e.RunFrame();
            maxX = std::max(maxX, obj.position().x);
        }
        EXPECT_NEAR(obj.position().x, c.endX, 1e-4f);
        // The peak shows that a full loop was reached in both cases, which the end position of 0
        // alone could not show for Yoyo.
        EXPECT_NEAR(maxX, 1, 1e-4f);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(TweenTest, ColourFadesRendererTintOrImageColour) {
    auto renderer = obj.AddComponent<eng::MeshRenderer>();
    eng::SceneObject ui = e.CreateObject("Picture");
    auto image = ui.AddComponent<eng::Image>();
    // The same ColorTo is used for both objects; which colour it changes depends on the component
    // it finds, the renderer's tint or the image's colour.
    eng::Play(obj, eng::ColorTo(obj, eng::Color::Red(), 0.5f));
    eng::Play(ui, eng::ColorTo(ui, {0, 0, 0, 0}, 0.5f));
    Seconds(0.25f);
    // The tint fades from white to red, so halfway through its green has dropped from 1 to 0.5.
    EXPECT_NEAR(renderer->tint.g, 0.5f, 0.05f);
    Seconds(0.5f);
    EXPECT_EQ(renderer->tint, eng::Color::Red());
    EXPECT_EQ(image->color, (eng::Color{0, 0, 0, 0}));
}

TEST_F(TweenTest, DelayHoldsTheStartAndDestroyedTargetsAreSkipped) {
    eng::SceneObject other = e.CreateObject("Other");
    eng::Play(obj, eng::MoveTo(obj, {0, 2, 0}, 0.2f))->SetDelay(0.5f);
    auto seq = eng::NewSequence(obj);
    seq->Append(eng::MoveTo(other, {5, 0, 0}, 0.3f));
    Seconds(0.4f);
    // At 0.4 s the delay of 0.5 s still holds. The move then runs from 0.5 to 0.7 s, so it is over
    // by the last check at 0.9 s.
    EXPECT_EQ(obj.position().y, 0);
    e.Destroy(other);
    Seconds(0.5f);
    ExpectTweenNear(obj.position(), {0, 2, 0});
    EXPECT_FALSE(seq);
}

TEST_F(TweenTest, DestroyingTheOwnerStopsItsTweens) {
    int completed = 0;
    eng::SceneObject mover = e.CreateObject("Mover");
    // The callback holds a reference to a local variable, so that variable must live as long as
    // the tween can still complete.
    eng::Play(mover, eng::MoveTo(mover, {3, 0, 0}, 0.5f))->OnComplete([&] { ++completed; });
    // Three frames are 0.05 s of a 0.5 s move, so the owner is destroyed while its tween is under
    // way.
    Frames(3);
    e.Destroy(mover);
    Seconds(1);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, TemplateCopyPlaysOnItsOwnCopy) {
    eng::SceneObject tmpl = e.CreateTemplate("Bobber");
    eng::SceneObject child = e.CreateTemplateChild("Float", tmpl);
    // The tween is set up against the template's own child; in each copy it must drive that copy's
    // Float instead.
    eng::Play(tmpl, eng::MoveTo(child, {0, 3, 0}, 0.5f, true));
    eng::SceneObject a = e.Instantiate(tmpl, {10, 0, 0}, eng::Quaternion::Identity());
    eng::SceneObject b = e.Instantiate(tmpl, {-10, 0, 0}, eng::Quaternion::Identity());
    Seconds(1);
    ExpectTweenNear(a.FindChild("Float").localPosition(), {0, 3, 0});
    // The end value is local to the parent: (0, 3, 0) under a copy placed at x = -10 gives the
    // world position (-10, 3, 0).
    ExpectTweenNear(b.FindChild("Float").position(), {-10, 3, 0});
    ExpectTweenNear(child.localPosition(), {0, 0, 0});  // the template itself never plays
}

}  // namespace
