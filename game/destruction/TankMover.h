#pragma once
// Drives the tank it sits on from the two on-screen joysticks: "Movement" drives the hull forward and
// back, "Rotate" turns the hull and pitches the gun head (within 25 degrees up and 30 down). It keeps
// the tank inside the current stage's bounds, fires the current weapon while the fire button is held,
// switches weapons and the automatic aim, and registers with the tank canvas on its first frame, so
// the canvas always drives the tank placed last. Driving runs on the unscaled frame time, so the tank
// keeps its speed in slow motion; the hull is moved through its rigid body, so it pushes loose blocks
// and stops at walls instead of passing through them.

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace eng {
class LauncherController;
class AutoAim;
class Rigidbody;
}  // namespace eng

namespace game {

class TankMover : public eng::ComponentT<TankMover> {
  public:
    /// Forward speed at full stick, units per second.
    float Speed = 20;
    /// Turning rate at full stick, degrees per second.
    float TurnSpeed = 0.01f;
    /// The weapon controller found on the tank or its children at start.
    eng::Ref<eng::LauncherController> weapon;
    /// The turning gun head; carries the automatic-aim component.
    eng::SceneObject head;

    /// Sets whether the fire button is held; a press launches at once, so a short tap fires too.
    void Fire(bool fire);
    /// Asks the weapon controller for its next weapon.
    void SwitchWeapon();
    /// Flips the automatic aim and enables the head's aim component exactly while it is on.
    void SwitchAutoMode();
    /// Destroys the tank.
    void Dead();

    bool autoMode() const { return isAuto; }
    bool firing() const { return isFire; }
    eng::Vector3 lowerBounds() const { return minPos; }
    eng::Vector3 upperBounds() const { return maxPos; }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void RemapReferences(const eng::CloneMap& map) override;

  private:
    void SetStageBounds();
    eng::Vector2 jPos, jRot;
    float rotateX = 0, rotateSpeedX = 0, rotateSpeedY = 0;
    eng::Vector3 pos;
    eng::Vector3 maxPos{250, 100, 250};
    eng::Vector3 minPos{-250, 0, -250};
    bool isAuto = false;
    bool isFire = false;
    float asobi = 0.1f;
    /// The ground speed and turn rate (radians per second) the tracks hold between frames.
    float driveSpeed_ = 0, turnRate_ = 0;
};

}  // namespace game
