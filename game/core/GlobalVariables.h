#pragma once
// Process-wide play settings shared by the placement controller, the free camera and the panels.
// They start at zero/false when the process starts and survive scene loads; they are not persisted
// themselves (the controller loads them from the persisted settings on every game-scene start).

namespace game {

class GlobalVariables {
  public:
    /// 0 = free camera view, 1 = tank view.
    static int nowCameraMode;
    /// Explosions may shake the camera.
    static bool isShakeCamera;
    /// Multiplier of the free camera's movement and climb speeds.
    static float speedValue;

    /// Puts every field back to its process-start value (tests run many scenes in one process).
    static void ResetStatics();
};

}  // namespace game
