#pragma once
// What a press lays in the placement controller's conveyor mode: the next piece of the conveyor line,
// chained on a grid of 4 units from where the last accepted piece ended (auto mode) or from the piece
// pressed (free mode), refused when it would overlap another conveyor.

#include "engine_api/Math.h"
#include "engine_api/SceneObject.h"
#include "game/core/createCube.h"

namespace game {

class ConveyorPlacement {
  public:
    using ConvDir = createCube::ConvDir;
    using ConveyorName = createCube::ConveyorName;

    /// Where a piece goes and how the line continues after it.
    struct Step {
        /// False when the piece may not be placed (a down slope that would end below height 2).
        bool place = false;
        eng::Vector3 position;
        /// Euler angles in degrees: (pitch, yaw, 0).
        eng::Vector3 euler;
        eng::Vector3 nextBase;
        ConvDir nextDir = ConvDir::forward;
    };

    /// The lowest height of a conveyor line.
    static constexpr float kMinHeight = 2;
    /// Grid of line starts on open ground.
    static constexpr float kGrid = 4;

    /// The controller's per-frame step in mode Conveyor: on a press that is not over the interface and
    /// whose pointer ray hits something other than the delete plane, lays the next piece.
    static void Update(createCube& controller);

    /// Piece `piece` laid from `base` heading `dir`, with the height floor applied.
    static Step Lay(ConveyorName piece, eng::Vector3 base, ConvDir dir);
    /// Start of a new line on open ground for a hit at `hit`: the grid cell, at the piece's height.
    static eng::Vector3 GridStart(ConveyorName piece, eng::Vector3 hit);
    /// The template of piece `piece` on the controller, or none for a value outside 0..5.
    static eng::SceneObject TemplateOf(const createCube& controller, int piece);
};

}  // namespace game
