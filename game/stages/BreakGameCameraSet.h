#pragma once
// One station of the break game: its camera riding its path, the point it looks at and where its
// structure goes.

#include "engine_api/Math.h"
#include "engine_api/PathCameras.h"
#include "engine_api/SceneObject.h"

namespace game {

class DollyDriver;

struct BreakGameCameraSet {
    /// The point the station's camera looks at; its marker mesh, if any, is hidden at start.
    eng::SceneObject lookPoint;
    /// The station's camera.
    eng::Ref<eng::VirtualCamera> virtualCamera;
    /// Drives that camera along the station's path.
    eng::Ref<DollyDriver> dolly;
    /// Explicit place for the station's structure (optional).
    eng::SceneObject createPosition;
    /// Keep the look point's height for the structure instead of ground level.
    bool notNormalizePosition = false;

    /// Where the station's structure goes: `createPosition` if set, else the look point on the ground
    /// (or at its own height with `notNormalizePosition`).
    eng::Vector3 GetCreatePoint() const;
    /// Hides the look point's marker mesh (first frame).
    void HideMarker() const;
};

}  // namespace game
