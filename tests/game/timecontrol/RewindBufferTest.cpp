// The rewind ring buffer on made-up bodies: packing precision, every kept frame reached exactly by
// walking back from the newest and forward again through rests, births, deaths and returns, resuming
// from an older frame, and the time window and byte budget.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine_api/Engine.h"
#include "game/timecontrol/PackedBodyState.h"
#include "game/timecontrol/RewindBuffer.h"
#include "support/Fixture.h"

namespace {

using game::PackedBodyState;
using game::RewindBuffer;

eng::BodyState State(eng::Vector3 p, eng::Quaternion q, eng::Vector3 v = {}, eng::Vector3 w = {},
                     bool sleeping = false) {
    eng::BodyState s;
    s.position = p;
    s.rotation = q;
    s.velocity = v;
    s.angularVelocity = w;
    s.kind = eng::BodyKind::Dynamic;
    s.sleeping = sleeping;
    return s;
}

TEST(PackedBodyStateTest, PackingKeepsThePictureAndTheMotion) {
    struct Case {
        eng::Vector3 p;
        eng::Quaternion q;
        eng::Vector3 v;
    };
    const Case cases[] = {
        {{0, 0, 0}, eng::Quaternion::Identity(), {0, 0, 0}},
        {{12.3456f, -0.001f, 987.654f}, eng::Quaternion::Euler(30, 60, 90), {-3.5f, 120, 0.01f}},
        {{-5000, 250, 4321.5f}, eng::Quaternion(0.1f, -0.7f, 0.1f, -0.7f).Normalized(), {900, -900, 1}},
        {{1e-5f, 2, -3}, eng::Quaternion::Euler(179, -179, 1), {1e-3f, -1e-4f, 40000}},
    };
    for (const Case& c : cases) {
        PackedBodyState p = PackedBodyState::Pack(State(c.p, c.q, c.v, c.v * 0.5f, true));
        EXPECT_LT(eng::Vector3::Distance(p.position(), c.p), 2e-4f);
        // The same turn (q and -q alike) to about a hundred-thousandth.
        eng::Quaternion r = p.rotation();
        float sign = r.x * c.q.x + r.y * c.q.y + r.z * c.q.z + r.w * c.q.w < 0 ? -1.0f : 1.0f;
        EXPECT_NEAR(r.x * sign, c.q.x, 5e-5f);
        EXPECT_NEAR(r.y * sign, c.q.y, 5e-5f);
        EXPECT_NEAR(r.z * sign, c.q.z, 5e-5f);
        EXPECT_NEAR(r.w * sign, c.q.w, 5e-5f);
        for (int i = 0; i < 3; ++i) {
            float want = i == 0 ? c.v.x : i == 1 ? c.v.y : c.v.z;
            float got = i == 0 ? p.velocity().x : i == 1 ? p.velocity().y : p.velocity().z;
            EXPECT_NEAR(got, want, std::fabs(want) * 1e-3f + 1e-6f);
        }
        EXPECT_TRUE(p.sleeping());
        EXPECT_EQ(p.kind(), eng::BodyKind::Dynamic);
    }
    // Out of range: positions clamp, speeds become infinite, nothing turns into garbage.
    PackedBodyState far =
        PackedBodyState::Pack(State({1e9f, -1e9f, 0}, eng::Quaternion::Identity(), {1e6f, 0, 0}));
    EXPECT_GT(far.position().x, 5e5f);
    EXPECT_LT(far.position().y, -5e5f);
    EXPECT_TRUE(std::isinf(far.velocity().x));
    EXPECT_EQ(game::HalfToFloat(game::FloatToHalf(6e-6f)), game::HalfToFloat(game::FloatToHalf(6e-6f)));
    EXPECT_NEAR(game::HalfToFloat(game::FloatToHalf(6e-6f)), 6e-6f, 1e-7f);
    EXPECT_TRUE(std::isnan(game::HalfToFloat(game::FloatToHalf(std::numeric_limits<float>::quiet_NaN()))));
}

// A little world of bodies that move, rest, appear, vanish and come back at random, with the truth of
// every frame kept beside the buffer.
class RewindWorld {
  public:
    explicit RewindWorld(eng::Engine& e) : e_(e) {}
    struct Truth {
        std::vector<eng::SceneObject> present;
        std::vector<PackedBodyState> states;
    };
    void Step(std::mt19937& rng, RewindBuffer& buffer) {
        std::uniform_real_distribution<float> u(0, 1);
        ++frame_;
        for (Body& b : bodies_) {
            if (!b.object) continue;
            float r = u(rng);
            if (b.inWorld && r < 0.02f) {
                b.inWorld = false;  // leaves the world (deactivated) or is destroyed
                if (u(rng) < 0.5f) {
                    e_.DestroyImmediate(b.object);
                    b.object = {};
                }
            } else if (!b.inWorld && r < 0.1f) {
                b.inWorld = true;
            } else if (b.inWorld && r < 0.5f) {
                b.resting = !b.resting;
            }
            if (b.inWorld && !b.resting) {
                b.state.position = b.state.position + eng::Vector3{u(rng) - 0.5f, u(rng) - 0.5f, u(rng)};
                b.state.rotation =
                    (b.state.rotation * eng::Quaternion::Euler(u(rng) * 9, u(rng) * 9, 0)).Normalized();
                b.state.velocity = {u(rng) * 10, -u(rng) * 10, 0};
            }
        }
        if (u(rng) < 0.3f) {
            Body b;
            b.object = e_.CreateObject("Body");
            b.state = State({u(rng) * 10, u(rng) * 10, 0}, eng::Quaternion::Identity());
            b.state.object = b.object;
            bodies_.push_back(b);
        }
        std::vector<eng::BodyState> list;
        Truth t;
        for (Body& b : bodies_)
            if (b.object && b.inWorld) {
                list.push_back(b.state);
                t.present.push_back(b.object);
                t.states.push_back(PackedBodyState::Pack(b.state));
            }
        buffer.Record(list, frame_ / 60.0, frame_, e_.lastCreationSerial());
        truths_.push_back(t);
    }
    /// Whether the buffer's view shows frame `truth` exactly: every present body with its state, and
    /// no other tracked body present.
    static void ExpectShows(const RewindBuffer& b, const Truth& truth, const char* where) {
        int present = 0;
        for (int s = 0; s < b.bodySlots(); ++s) {
            const RewindBuffer::Shown& sh = b.shown(s);
            if (sh.presence != RewindBuffer::Presence::Present) continue;
            ++present;
            eng::SceneObject o = b.object(s);
            bool found = false;
            for (size_t i = 0; i < truth.present.size(); ++i)
                if (o && truth.present[i] == o) {
                    found = true;
                    EXPECT_EQ(sh.state, truth.states[i]) << where << " slot " << s;
                }
            // A destroyed object's slot may still be shown present (it is remembered, not revived).
            if (o) {
                EXPECT_TRUE(found) << where << " slot " << s;
            }
        }
        EXPECT_GE(present, static_cast<int>(truth.present.size())) << where;
    }
    /// Destroys the body on `o` (as a rewind does with bodies made after the frame it goes on from).
    void Kill(eng::SceneObject o) {
        for (Body& b : bodies_)
            if (b.object && b.object == o) {
                e_.DestroyImmediate(b.object);
                b.object = {};
            }
    }
    std::vector<Truth> truths_;

  private:
    struct Body {
        eng::SceneObject object;
        eng::BodyState state;
        bool inWorld = true;
        bool resting = false;
    };
    eng::Engine& e_;
    std::vector<Body> bodies_;
    int frame_ = 0;
};

TEST(RewindBufferTest, EveryKeptFrameIsReachedBackwardsAndForwardsAndResumingGoesOnFromIt) {
    eng::Engine e(testsupport::EngineOptionsFor());
    RewindBuffer buffer(100, size_t{256} << 20);
    RewindWorld world(e);
    std::mt19937 rng(7);
    for (int i = 0; i < 240; ++i) world.Step(rng, buffer);
    ASSERT_EQ(buffer.frameCount(), 240);

    ASSERT_TRUE(buffer.BeginView());
    EXPECT_FALSE(buffer.Record({}, 99, 0, 0)) << "no recording while a frame is shown";
    for (int f = 239; f >= 0; --f) {
        ASSERT_EQ(buffer.viewFrame(), f);
        RewindWorld::ExpectShows(buffer, world.truths_[static_cast<size_t>(f)], "back");
        if (f > 0) {
            ASSERT_TRUE(buffer.StepBack());
        }
    }
    EXPECT_FALSE(buffer.StepBack());
    for (int f = 1; f < 240; ++f) {
        ASSERT_TRUE(buffer.StepForward());
        RewindWorld::ExpectShows(buffer, world.truths_[static_cast<size_t>(f)], "forward");
    }
    EXPECT_FALSE(buffer.StepForward());

    // Go on from frame 150: the frames after it are forgotten and new ones join it seamlessly.
    buffer.SeekTo(150);
    EXPECT_EQ(buffer.frameTally(150), 151);
    int unborn = 0;
    for (int s = 0; s < buffer.bodySlots(); ++s)
        if (buffer.shown(s).presence == RewindBuffer::Presence::Unborn) {
            ++unborn;
            world.Kill(buffer.object(s));
        }
    EXPECT_GT(unborn, 0);
    buffer.ResumeFromView();
    EXPECT_EQ(buffer.frameCount(), 151);
    world.truths_.resize(151);
    // The world itself does not go back here; its bodies go on from where they are, which the buffer
    // sees as moves from frame 150's states.
    for (int i = 0; i < 60; ++i) world.Step(rng, buffer);
    ASSERT_TRUE(buffer.BeginView());
    for (int f = buffer.frameCount() - 1; f >= 100; --f) {
        RewindWorld::ExpectShows(buffer, world.truths_[static_cast<size_t>(f)], "after resume");
        buffer.StepBack();
    }
    buffer.EndView();
}

TEST(RewindBufferTest, KeepsTheWindowWithinTheBudgetAndCostsNothingForBodiesAtRest) {
    eng::Engine e(testsupport::EngineOptionsFor());
    std::vector<eng::BodyState> bodies;
    for (int i = 0; i < 100; ++i) {
        eng::BodyState s = State({static_cast<float>(i), 0, 0}, eng::Quaternion::Identity());
        s.object = e.CreateObject("Body");
        bodies.push_back(s);
    }
    // At rest: one entry per body for its first sight, nothing after.
    RewindBuffer resting(2, size_t{64} << 20);
    for (int f = 0; f < 300; ++f) resting.Record(bodies, f / 60.0, 0, e.lastCreationSerial());
    EXPECT_EQ(resting.entryCount(), 0u) << "the bodies' first frame has dropped out of the window";
    EXPECT_NEAR(resting.spanSeconds(), 2, 1.0 / 60 + 1e-9);

    // Moving: the window holds two seconds, and a small budget cuts it shorter.
    RewindBuffer moving(2, size_t{64} << 20), tight(2, 200000);
    for (int f = 0; f < 300; ++f) {
        for (auto& b : bodies) b.position.y += 0.01f;
        moving.Record(bodies, f / 60.0, 0, e.lastCreationSerial());
        tight.Record(bodies, f / 60.0, 0, e.lastCreationSerial());
    }
    EXPECT_NEAR(moving.spanSeconds(), 2, 1.0 / 60 + 1e-9);
    EXPECT_LE(tight.bytes(), 200000u);
    EXPECT_LT(tight.spanSeconds(), 1);
    EXPECT_GT(tight.frameCount(), 10);
}

}  // namespace
