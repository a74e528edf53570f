#pragma once
// Cameras on authored paths: virtual cameras (poses with a priority), dollies that hold a virtual
// camera at a position along a SplinePath, and the live camera that shows the virtual camera of
// highest priority, blending over a set time whenever that choice changes.
//
// A virtual camera is an object with a VirtualCamera component; where it also carries a CameraDolly
// the dolly puts it on its path. The real camera object (with the engine Camera) carries a LiveCamera,
// which each frame takes the pose and field of view of the chosen virtual camera.

#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Math.h"
#include "engine_api/SplinePath.h"

namespace eng {

class CameraDolly;

/// A camera pose that a LiveCamera can show. Only cameras enabled on active objects take part.
class VirtualCamera : public ComponentT<VirtualCamera> {
  public:
    VirtualCamera() { receivesUpdates_ = false; }
    /// The highest priority among the taking-part cameras is shown; ties go to the earlier listed.
    int priority = 10;
    /// When set, the camera turns to look at this object; otherwise it keeps its object's rotation
    /// (which a dolly may set to face along its path).
    SceneObject lookAt;
    /// Vertical field of view in degrees given to the real camera while this one is shown.
    float fieldOfView = 60;

    /// Places the camera for this frame (its dolly first, if any) and returns its world position.
    Vector3 StatePosition() const;
    /// The rotation the camera shows this frame (after StatePosition).
    Quaternion StateRotation() const;
    /// The dolly on the same object, or none.
    Ref<CameraDolly> dolly() const { return gameObject().GetComponent<CameraDolly>(); }
    void RemapReferences(const CloneMap& map) override;
};

/// Holds its object at `pathPosition` along `path`, turned along the path when `faceAlongPath`.
class CameraDolly : public ComponentT<CameraDolly> {
  public:
    CameraDolly() { receivesUpdates_ = false; }
    Ref<SplinePath> path;
    float pathPosition = 0;
    PathUnits positionUnits = PathUnits::PathUnits;
    bool faceAlongPath = true;
    /// Moves the object onto the path at `pathPosition` now; nothing without a path.
    void Place();
    void RemapReferences(const CloneMap& map) override;
};

/// On the real camera: shows the virtual camera of highest priority, blending position, rotation and
/// field of view from what was shown over `blendTime` seconds of unscaled time when the choice changes.
class LiveCamera : public ComponentT<LiveCamera> {
  public:
    /// The virtual cameras to choose from, in priority-tie order; empty = every one in the scene.
    std::vector<Ref<VirtualCamera>> cameras;
    /// Seconds a change of camera takes (0 cuts at once).
    float blendTime = 1.5f;

    /// The virtual camera shown (the blend's target while blending); none when there is none.
    Ref<VirtualCamera> activeCamera() const { return active_; }
    bool isBlending() const { return blendLeft_ > 0; }
    /// Chooses and applies the pose now (also done every frame after the per-frame steps).
    void LateUpdate() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    Ref<VirtualCamera> Choose() const;
    Ref<VirtualCamera> active_;
    bool hasPose_ = false;
    Vector3 fromPosition_;
    Quaternion fromRotation_;
    float fromFov_ = 60;
    float blendLeft_ = 0;
};

}  // namespace eng
