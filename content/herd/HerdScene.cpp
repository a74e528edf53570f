/*
 * Adds animals and food to the finished game scene by template name, so the herd templates must be
 * registered by then.
 */
#include "content/herd/HerdScene.h"

#include <cmath>

#include "content/game/GameScene.h"
#include "content/herd/HerdContent.h"
#include "engine_api/Engine.h"

namespace content {

namespace {

struct HerdSpot {
    const char* animal;
    eng::Vector3 centre;
    int count;
};

// In front of the game camera, on its floor. Scene set-up, so not counted as placed objects.
constexpr HerdSpot kHerds[] = {
    {templates::kCow, {-9, 0, 14}, 2},  {templates::kSheep, {-3, 0, 9}, 4},
    {templates::kPiggy, {4, 0, 10}, 2}, {templates::kChicken, {1, 0, 5}, 3},
    {templates::kRat, {7, 0, 5}, 2},
};

}  // namespace

void BuildHerdScene(eng::Engine& e) {
    BuildGameScene(e);
    for (const HerdSpot& h : kHerds)
        for (int i = 0; i < h.count; ++i) {
            // Each animal turns 2.4 radians, about 137 degrees, from the last and stands further
            // out, so a herd spreads in a spiral without lining up. Animal 0 is on the centre;
            // animal 1 is at about x -1.33, z 0.95 from it.
            float a = 2.4f * static_cast<float>(i);
            eng::Vector3 at = h.centre + eng::Vector3{std::cos(a) * 1.8f * i, 0, std::sin(a) * 1.4f * i};
            e.Instantiate(h.animal, at, eng::Quaternion::Euler(0, 50.0f * i + 20, 0));
        }
    e.Instantiate(templates::kFood, {0, 0.3f, 9}, eng::Quaternion::Euler(0, 20, 0));
}

void BuildFoodScene(eng::Engine& e) {
    BuildGameScene(e);
    e.Instantiate(templates::kFood, {0, 0.3f, 6}, eng::Quaternion::Euler(0, 20, 0));
}

}  // namespace content
