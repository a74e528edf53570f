#pragma once
// Automatic aim for a gun head: each frame it picks the nearest target in front of the head within
// range (objects whose tag is one of `targetTags`, the launching vehicle excepted), turns the head
// toward it at a limited rate and, once it points at it closely enough, asks the launcher to fire.
// Disabled, it leaves the head alone.

#include <string>
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace eng {

class LauncherController;

class AutoAim : public ComponentT<AutoAim> {
  public:
    /// The launcher asked to fire (none = aim only).
    Ref<LauncherController> launcher;
    /// Tags of what it aims at.
    std::vector<std::string> targetTags{"Animal", "EnemyRay", "Cube"};
    /// Search radius, half angle of the cone in front of the head, turn rate (degrees per second) and
    /// how close (degrees) the aim must be before it fires.
    float range = 60, fieldOfView = 70, turnSpeed = 90, fireAngle = 4;

    /// The object now aimed at (none when nothing is in front).
    SceneObject target() const { return target_; }

    void Update() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    SceneObject Pick() const;
    SceneObject target_;
};

}  // namespace eng
