// Blasts under real physics: every three seconds the rocket detonation goes off at the next of four
// points among loose stacks, pushing every body in reach with its explosion force, with its visuals
// and its near or far sound.

#include <array>

#include "content/samples/SampleStage.h"
#include "content/samples/Samples.h"
#include "engine_api/Coroutine.h"
#include "engine_api/Engine.h"
#include "game/destruction/DetonationNames.h"

namespace content {

namespace {

class BlastCycle : public eng::ComponentT<BlastCycle> {
  public:
    void Start() override { StartCoroutine(Cycle(), "Cycle"); }

  private:
    eng::Coroutine Cycle() {
        constexpr std::array<eng::Vector3, 4> kPoints{
            {{-4, 0.5f, 0}, {4, 0.5f, 0}, {0, 0.5f, 3}, {0, 0.5f, -3}}};
        for (int i = 0;; ++i) {
            co_await eng::WaitForSeconds{i == 0 ? 1.5f : 3.0f};
            eng::SceneObject blast = engine().FindTemplate(game::kCraftDetonation);
            if (!blast) {
                engine().log().Warning("explosion sample: no detonation template");
                co_return;
            }
            engine().Instantiate(blast, kPoints[static_cast<size_t>(i) % kPoints.size()],
                                 eng::Quaternion::Identity());
        }
    }
};

}  // namespace

void BuildExplosionSample(eng::Engine& e) {
    BuildSampleStage(e, "Explosions", "a blast every 3 s pushes what is in reach", {0, 9, -20}, {0, 1, 0});
    const eng::Color colours[] = {{0.93f, 0.3f, 0.27f, 1}, {0.22f, 0.55f, 0.95f, 1}, {0.35f, 0.8f, 0.4f, 1}};
    for (int x = -3; x <= 3; ++x)
        for (int z = -3; z <= 3; z += 2)
            for (int level = 0; level < 2; ++level)
                if ((x + z) % 2 == 0)
                    SampleBlock(e, {2.0f * x, 0.5f + level, 1.5f * z},
                                colours[static_cast<size_t>((x + 3 + z + 3) % 3)]);
    e.CreateObject("BlastCycle").AddComponent<BlastCycle>();
}

}  // namespace content
