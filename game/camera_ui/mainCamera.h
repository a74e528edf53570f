#pragma once
// The free camera on the camera rig (tagged "Camera"): flies from the "Movement" and "Rotate" joysticks
// and the climb and descend buttons on real time, so that slowing or pausing the game never slows it;
// the rig moves and yaws, its child camera object only pitches. Also the home and reset buttons, the
// day or night sky (remembered under "SKYBOX") and the camera shake that explosions ask for.

#include <string>

#include "engine_api/Component.h"
#include "engine_api/Graphics.h"
#include "engine_api/Math.h"
#include "game/destruction/IShakeCamera.h"

namespace game {

class createCube;

class mainCamera : public eng::ComponentT<mainCamera>, public IShakeCamera {
  public:
    /// The climb button (or key) is held.
    bool Tpush = false;
    /// The descend button (or key) is held.
    bool Bpush = false;
    /// The object carrying the placement controller.
    eng::SceneObject CreateCube;
    /// The camera object under the rig; takes the pitch.
    eng::SceneObject mainCameraOb;
    /// The placement controller, taken from CreateCube at start.
    eng::Ref<createCube> createCubeRef;
    /// Skies for choice 0 and 1.
    eng::SkyKind daylightSky = eng::SkyKind::Day;
    eng::SkyKind nightSky = eng::SkyKind::Night;
    /// Deflections of this frame ("Rotate" after the dead zone).
    eng::Vector2 jPos, jRot;
    /// Movement speed factor (units per second per unit of deflection, times the speed setting).
    float moveSpeed = 5;
    /// Degrees per second per unit of deflection beyond the dead zone.
    float rotateSpeed = 120;
    /// Climb and descend speed factor (units per second, times the speed setting).
    float upDownSpeed = 3;
    /// Dead zone of both joysticks.
    float asobi = 0.1f;
    /// The camera's pitch in degrees, in (-180, 180].
    float rotateX = 0;
    /// Keys that hold the climb and descend buttons on a keyboard (the gamepad's shoulders send them).
    std::string climbKey = "Space", descendKey = "LeftCtrl";

    void Start() override;
    void Update() override;

    /// Loads the title scene.
    void MainButton();
    /// Loads the active scene again (the sandbox starts afresh).
    void ResetButton();
    /// Loads the active scene again (after a stage change).
    void ReloadStage();
    /// Climb button pressed / released.
    void TStartPush();
    void TStopPush();
    /// Descend button pressed / released.
    void BStartPush();
    void BStopPush();
    /// Stores `skyNum` under "SKYBOX" and shows the night sky for 1, the daylight sky for 0; other values
    /// change nothing more.
    void SetSkyBox(int skyNum);
    /// Shakes the rig with "Nuke", "Normal" or "Missile" while shake is switched on; other names and a
    /// switched-off shake do nothing.
    void ShakeCamera(const std::string& mode) override;

    /// Amplitude on x and y and duration of a shake profile; false for an unknown name.
    static bool ShakeProfile(const std::string& mode, float* amplitude, float* duration);

  private:
    /// Suspends placement for element `uiNum` (when not already suspended) and marks the button held.
    void StartPush(int uiNum);
    /// Resumes placement when `uiNum` suspended it.
    void StopPush(int uiNum);
    /// Feeds the climb and descend keys into the buttons.
    void ReadKeys();
};

}  // namespace game
