#pragma once
// The grabbing hand: a press on a loose body hangs it from an anchor on a spring, and dragging moves
// the anchor along the pointer's ray so the spring pulls the body through the air; lifting lets it go.
// Every finger holds its own body, kept apart by the finger's id. A line is drawn from each anchor to
// the point of the body it holds. The placement controller's touch mode switches the object that
// carries this on and off; switching it off lets go of everything.

#include <string>
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace eng {
class Camera;
}

namespace game {

class TouchPhysics : public eng::ComponentT<TouchPhysics> {
  public:
    /// All fingers, the mouse alone, or the fingers while any is down and the mouse otherwise.
    enum class InputTypes { Touches = 0, Mouse = 1, TouchesAndMouse = 2 };
    /// The id a mouse grab is kept under (finger ids are never negative).
    static constexpr int kMouseId = -1;

    /// The grab anchor: an object with a kinematic rigid body and a spring joint (and, for the line, a
    /// line renderer).
    eng::SceneObject TouchObject;
    InputTypes InputType = InputTypes::Mouse;
    /// Mouse button used in mouse mode.
    int MouseButton = 0;
    /// Drag each body at the distance from the camera at which it was grabbed.
    bool AutoTouchDistance = true;
    /// Drag distance from the camera when AutoTouchDistance is off.
    float TouchDistance = 10;
    /// Tags of objects that cannot be grabbed.
    std::vector<std::string> ExclusionTags;

    /// Grabs the loose body under the screen point for the finger `id`; false when nothing was grabbed
    /// (nothing hit, an excluded tag, no dynamic body, already held, or the finger already holds one).
    bool Grab(eng::Vector2 interfacePosition, int id = kMouseId);
    /// Puts anchor `itemNum` on the ray through the screen point at its grab distance; ignored for an
    /// item that does not exist.
    void Drag(int itemNum, eng::Vector2 interfacePosition);
    /// Lets go of grab `itemNum`: the spring goes with its anchor; ignored for an item that does not exist.
    void Drop(int itemNum);
    /// Lets go of everything.
    void DropAll();
    /// Number of grabs held.
    int count() const { return static_cast<int>(Objects.size()); }
    /// The grabbed object of item `itemNum`, or none.
    eng::SceneObject object(int itemNum) const;
    /// The anchor of item `itemNum`, or none.
    eng::SceneObject anchor(int itemNum) const;
    /// The item held by finger (or mouse) `id`, or -1.
    int ItemOf(int id) const;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    void StepTouches();
    void StepMouse();
    /// Lets go of grabs whose body or anchor was destroyed (or lost its body) since the last frame.
    void DropLost();
    /// The camera the rays start from: the one taken at start while it is in use, else the one drawing.
    eng::Ref<eng::Camera> RayCamera();
    eng::Ray ScreenRay(eng::Vector2 interfacePosition);

    eng::Ref<eng::Camera> MainCamera;
    /// Parallel lists: entry i of each describes grab i.
    std::vector<eng::SceneObject> TouchObjects;
    std::vector<eng::SceneObject> Objects;
    std::vector<float> TouchDistances;
    /// The finger (or kMouseId) holding each grab.
    std::vector<int> TouchIds;
};

}  // namespace game
