#pragma once
// Implemented by the camera rig's component that shakes the view when an explosion asks for it.

#include <string>

namespace game {

class IShakeCamera {
  public:
    virtual ~IShakeCamera() = default;
    /// Shakes the rig with the profile named `mode` ("Normal", "Missile", "Nuke"; others do nothing).
    virtual void ShakeCamera(const std::string& mode) = 0;
};

}  // namespace game
