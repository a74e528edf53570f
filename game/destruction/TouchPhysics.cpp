#include "game/destruction/TouchPhysics.h"

#include <algorithm>

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Input.h"
#include "engine_api/Physics.h"
#include "engine_api/Ui.h"

namespace game {

namespace {

/// True while the object is in the scene and not on its way out.
bool Present(eng::SceneObject o) {
    return o && !o.isDestroying() && o.activeInHierarchy();
}

}  // namespace

void TouchPhysics::Start() {
    MainCamera = engine().graphics().mainCamera();
    if (!MainCamera) MainCamera = engine().FindWithTag("MainCamera").GetComponent<eng::Camera>();
}

eng::Ref<eng::Camera> TouchPhysics::RayCamera() {
    if (MainCamera && MainCamera->isActiveAndEnabled()) return MainCamera;
    return engine().graphics().mainCamera();
}

eng::Ray TouchPhysics::ScreenRay(eng::Vector2 interfacePosition) {
    eng::Ref<eng::Camera> cam = RayCamera();
    return cam ? cam->ScreenPointToRay(interfacePosition) : eng::Ray{};
}

void TouchPhysics::Update() {
    DropLost();
    if (InputType == InputTypes::Mouse) return StepMouse();
    StepTouches();
    // With both, the mouse counts while no finger is down (a finger also drives the primary pointer).
    if (InputType == InputTypes::TouchesAndMouse && engine().input().touchCount() == 0) StepMouse();
}

void TouchPhysics::StepTouches() {
    eng::Input& in = engine().input();
    for (int i = 0; i < in.touchCount(); ++i) {
        eng::Touch t = in.GetTouch(i);
        switch (t.phase) {
            case eng::TouchPhase::Began:
                // A finger id reused after its lift starts a new grab; a stale one is let go first.
                Drop(ItemOf(t.fingerId));
                Grab(t.position, t.fingerId);
                break;
            case eng::TouchPhase::Ended:
            case eng::TouchPhase::Canceled:
                Drop(ItemOf(t.fingerId));
                break;
            default:
                Drag(ItemOf(t.fingerId), t.position);
                break;
        }
    }
}

void TouchPhysics::StepMouse() {
    eng::Input& in = engine().input();
    const int item = ItemOf(kMouseId);
    if (in.GetMouseButtonDown(MouseButton)) {
        Drop(item);
        Grab(in.mousePosition(), kMouseId);
    } else if (in.GetMouseButtonUp(MouseButton) && item >= 0) {
        Drop(item);
    } else if (in.GetMouseButton(MouseButton) && item >= 0) {
        Drag(item, in.mousePosition());
    }
}

bool TouchPhysics::Grab(eng::Vector2 interfacePosition, int id) {
    if (ItemOf(id) >= 0 || !TouchObject) return false;
    // A press on a button or panel is the interface's, not a grab of what lies behind it.
    if (engine().ui().IsPointerOverUI(interfacePosition)) return false;
    eng::Ref<eng::Camera> cam = RayCamera();
    if (!cam) return false;
    eng::RaycastHit hit;
    if (!engine().physics().Raycast(cam->ScreenPointToRay(interfacePosition), hit)) return false;
    eng::SceneObject part = hit.gameObject();
    eng::Ref<eng::Rigidbody> body = hit.rigidbody;
    if (!Present(part) || !body) return false;
    // The body a part belongs to is what is grabbed, so props built of many parts can be held too.
    eng::SceneObject held = body->gameObject();
    for (const std::string& tag : ExclusionTags)
        if (part.CompareTag(tag) || held.CompareTag(tag)) return false;
    // Only loose bodies: kinematic ones (doors, belts, the tornado) are moved by their own code.
    if (body->isKinematic()) return false;
    if (std::find(Objects.begin(), Objects.end(), held) != Objects.end()) return false;

    eng::SceneObject anchor = engine().Instantiate(TouchObject, hit.point, eng::Quaternion::Identity());
    if (!anchor) return false;
    anchor.SetActive(true);
    if (auto joint = anchor.GetComponent<eng::SpringJoint>()) {
        joint->connectedBody = body;
        // The spring starts unstretched: it holds the body at the point the ray met.
        joint->autoConfigureConnectedAnchor = false;
        joint->anchor = {};
        joint->connectedAnchor = held.InverseTransformPoint(hit.point);
    }
    body->WakeUp();
    TouchDistances.push_back(hit.distance);
    TouchObjects.push_back(anchor);
    Objects.push_back(held);
    TouchIds.push_back(id);
    return true;
}

void TouchPhysics::Drag(int itemNum, eng::Vector2 interfacePosition) {
    if (itemNum < 0 || itemNum >= count()) return;
    eng::SceneObject anchor = TouchObjects[itemNum];
    if (!anchor) return;
    const float distance = AutoTouchDistance ? TouchDistances[itemNum] : TouchDistance;
    anchor.SetPosition(ScreenRay(interfacePosition).GetPoint(distance));
}

void TouchPhysics::Drop(int itemNum) {
    if (itemNum < 0 || itemNum >= count()) return;
    eng::SceneObject anchor = TouchObjects[itemNum];
    if (anchor) {
        // Off at once, so the spring does not pull once more in this frame's physics step.
        if (auto joint = anchor.GetComponent<eng::SpringJoint>()) {
            joint->connectedBody = {};
            joint->SetEnabled(false);
        }
        engine().Destroy(anchor);
    }
    const auto at = static_cast<std::ptrdiff_t>(itemNum);
    TouchObjects.erase(TouchObjects.begin() + at);
    Objects.erase(Objects.begin() + at);
    TouchDistances.erase(TouchDistances.begin() + at);
    TouchIds.erase(TouchIds.begin() + at);
}

void TouchPhysics::DropAll() {
    while (count() > 0) Drop(count() - 1);
}

void TouchPhysics::DropLost() {
    for (int i = count() - 1; i >= 0; --i) {
        eng::SceneObject o = Objects[i];
        eng::Ref<eng::Rigidbody> body =
            Present(o) ? o.GetComponent<eng::Rigidbody>() : eng::Ref<eng::Rigidbody>{};
        if (!body || !Present(TouchObjects[i])) Drop(i);
    }
}

eng::SceneObject TouchPhysics::object(int itemNum) const {
    return itemNum >= 0 && itemNum < count() ? Objects[itemNum] : eng::SceneObject{};
}

eng::SceneObject TouchPhysics::anchor(int itemNum) const {
    return itemNum >= 0 && itemNum < count() ? TouchObjects[itemNum] : eng::SceneObject{};
}

int TouchPhysics::ItemOf(int id) const {
    auto it = std::find(TouchIds.begin(), TouchIds.end(), id);
    return it == TouchIds.end() ? -1 : static_cast<int>(it - TouchIds.begin());
}

void TouchPhysics::LateUpdate() {
    // The line runs from the anchor to the held point of the body where physics has just put it.
    for (int i = 0; i < count(); ++i) {
        eng::SceneObject anchor = TouchObjects[i], held = Objects[i];
        auto line = anchor.GetComponent<eng::LineRenderer>();
        auto joint = anchor.GetComponent<eng::SpringJoint>();
        if (!line || !joint || !held) continue;
        line->SetPositionCount(2);
        line->SetPosition(0, anchor.position());
        line->SetPosition(1, held.TransformPoint(joint->connectedAnchor));
    }
}

void TouchPhysics::OnDisable() {
    DropAll();
}

}  // namespace game
