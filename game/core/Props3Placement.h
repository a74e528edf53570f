#pragma once
// What a press places in the third prop panel's mode: building blocks that snap to the grid and to the
// face of the block that was hit (numbered names, counted), the craft bomb, and prop 28, an explosive.

#include <vector>

#include "engine_api/Physics.h"
#include "engine_api/SceneObject.h"

namespace game {

class createCube;

class Props3Placement {
  public:
    /// The prop with this number is an explosive placed with the missile sound.
    static constexpr int kExplosiveProp = 28;
    /// How far inside a face a hit point may lie and still count as on that face, as a fraction of the
    /// cube size (ray hits on a box face carry float error).
    static constexpr float kFaceTolerance = 1e-3f;

    /// What one press placed.
    enum class Placed { Nothing, Block, Bomb, Explosive };

    /// The controller's per-frame step in mode Props3: on a press that is not over the interface and
    /// whose pointer ray hits something other than the delete plane, places prop `propsNum` and plays
    /// the placement or missile sound. Stores the ray's hit in the controller's `hit`.
    static void Step(createCube& controller);

    /// Places element `propsNum` of `templates` for a hit: a "Craft" template as a snapped, numbered,
    /// counted block (raises `nameNum` and `materialCounter` by 1); a "BombC" template at the hit
    /// point; prop 28 at the hit point. Nothing for a missing template or any other prop.
    static Placed Place(eng::Engine& engine, const eng::RaycastHit& hit,
                        const std::vector<eng::SceneObject>& templates, int propsNum, float cubeSize,
                        int& nameNum, int& materialCounter);

    /// Where a building block goes: one cube size off the hit face of a "Craft" block (the block's own
    /// position when no face rule holds), else on the grid cell above the rounded hit point.
    static eng::Vector3 BlockPosition(const eng::RaycastHit& hit, float cubeSize);
};

}  // namespace game
