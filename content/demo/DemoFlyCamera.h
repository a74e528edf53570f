#pragma once
// Flies a camera from the on-screen joysticks: "Movement" moves it in its own plane, "Rotate" turns it
// (pitch held within 80 degrees of level). Runs on real time, so it also flies while the game is paused.

#include "engine_api/Component.h"
#include "engine_api/Engine.h"
#include "engine_api/Input.h"
#include "engine_api/Math.h"

namespace content {

class DemoFlyCamera : public eng::ComponentT<DemoFlyCamera> {
  public:
    /// World units per second at full deflection.
    float moveSpeed = 6;
    /// Degrees per second at full deflection.
    float turnSpeed = 70;
    void Update() override {
        float dt = engine().time().unscaledDeltaTime();
        eng::Vector2 move = engine().input().Joystick("Movement");
        eng::Vector2 turn = engine().input().Joystick("Rotate");
        eng::SceneObject t = transform();
        t.Translate(eng::Vector3{move.x, 0, move.y} * (moveSpeed * dt), true);
        eng::Vector3 e = t.eulerAngles();
        float pitch = e.x > 180 ? e.x - 360 : e.x;
        pitch = eng::Mathf::Clamp(pitch - turn.y * turnSpeed * dt, -80, 80);
        t.SetRotation(eng::Quaternion::Euler(pitch, e.y + turn.x * turnSpeed * dt, 0));
    }
};

}  // namespace content
