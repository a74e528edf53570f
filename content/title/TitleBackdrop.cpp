/*
 * Each update moves the camera along a circle around the pile and, when a countdown runs out,
 * drops a block with random place, colour and turn. Blocks queue in order of age, so trimming from
 * the front removes the oldest.
 */
#include "content/title/TitleBackdrop.h"

#include <cmath>

#include "content/samples/SampleStage.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Physics.h"

namespace content {

namespace {
const eng::Color kBlockColours[] = {{0.95f, 0.35f, 0.3f, 1},
                                    {0.98f, 0.75f, 0.2f, 1},
                                    {0.35f, 0.7f, 0.95f, 1},
                                    {0.45f, 0.85f, 0.45f, 1},
                                    {0.8f, 0.5f, 0.95f, 1}};
}

void TitleBackdrop::Update() {
    float dt = engine().time().deltaTime();
    angle_ += orbitSpeed * dt;
    if (camera) {
        float rad = angle_ * 3.14159265f / 180;
        // With radius 16, an angle of 30 degrees puts the camera at x = 8, z = -13.9.
        camera.SetPosition({orbitRadius * std::sin(rad), orbitHeight, -orbitRadius * std::cos(rad)});
        camera.LookAt({0, 1.5f, 0});
    }
    untilDrop_ -= dt;
    if (untilDrop_ > 0) return;
    // Restarting in full, with no carry-over, means a long frame still drops just one block.
    untilDrop_ = dropEvery;
    eng::Random& r = engine().random();
    eng::Vector3 at{r.Range(-2.5f, 2.5f), r.Range(10.0f, 14.0f), r.Range(-2.5f, 2.5f)};
    const eng::Color& c = kBlockColours[r.Range(0, static_cast<int>(std::size(kBlockColours)))];
    eng::SceneObject block = SampleBlock(engine(), at, c);
    block.SetRotation(eng::Quaternion::Euler(r.Range(0.0f, 360.0f), r.Range(0.0f, 360.0f), 0));
    blocks_.push_back(block);
    while (static_cast<int>(blocks_.size()) > maxBlocks) {
        engine().Destroy(blocks_.front());
        blocks_.pop_front();
    }
}

}  // namespace content
