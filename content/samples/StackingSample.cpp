// Rigid bodies at rest on each other: a tall tower, a pyramid and a brick wall settle and stand; four
// seconds in, a heavy ball is thrown at the wall.

#include "content/samples/SampleStage.h"
#include "content/samples/Samples.h"
#include "engine_api/Coroutine.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Physics.h"

namespace content {

namespace {

constexpr int kTowerHeight = 10;

class ThrowBall : public eng::ComponentT<ThrowBall> {
  public:
    void Start() override { StartCoroutine(Throw(), "Throw"); }

  private:
    eng::Coroutine Throw() {
        co_await eng::WaitForSeconds{4};
        eng::SceneObject ball =
            eng::CreatePrimitive(engine(), eng::PrimitiveType::Sphere,
                                 eng::MakeMaterial("SampleBall", {0.95f, 0.3f, 0.25f, 1}), "Ball");
        ball.SetLocalScale({1.4f, 1.4f, 1.4f});
        ball.SetPosition({8, 2, -12});
        auto body = ball.AddComponent<eng::Rigidbody>();
        body->SetMass(20);
        body->SetVelocity({0, 3, 18});
    }
};

}  // namespace

void BuildStackingSample(eng::Engine& e) {
    BuildSampleStage(e, "Stacking", "a tower, a pyramid and a wall at rest; a ball at the wall after 4 s",
                     {0, 7, -17}, {0, 3, 0});
    for (int level = 0; level < kTowerHeight; ++level)
        SampleBlock(e, {-6, 0.5f + level, 0}, {0.22f, 0.55f, 0.95f, 1});
    for (int level = 0; level < 6; ++level)
        for (int i = 0; i < 6 - level; ++i)
            SampleBlock(e, {-2.5f + i + 0.5f * level, 0.5f + level, 0}, {0.98f, 0.78f, 0.2f, 1});
    // Running bond: odd rows have three bricks over the joints of the four below.
    for (int row = 0; row < 6; ++row)
        for (int i = 0; i < (row % 2 ? 3 : 4); ++i)
            SampleBlock(e, {5.0f + 2 * i + (row % 2 ? 1.0f : 0.0f), 0.5f + row, 0}, {0.75f, 0.35f, 0.28f, 1},
                        {2, 1, 1});
    e.CreateObject("Thrower").AddComponent<ThrowBall>();
}

}  // namespace content
