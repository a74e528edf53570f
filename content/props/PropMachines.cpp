// The tank (placed from the second panel, it switches to the tank's own camera) and the fighter jet
// that flies along a flight path.

#include "content/destruction/TankContent.h"
#include "content/props/PropBuilder.h"
#include "content/props/PropCatalogue.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Physics.h"
#include "engine_api/SplinePath.h"

namespace content {

namespace {

using eng::Color;
using eng::PrimitiveType;
using eng::SceneObject;
using eng::Vector3;
using namespace palette;

void BuildTank(PropBuilder& b) {
    const Color armour{0.34f, 0.42f, 0.26f, 1};
    // The pivot sits kPivot above the bottom of the tracks, which is where the stage bounds hold it.
    constexpr float kPivot = 0.7f;
    SceneObject tank = b.Begin("Tank", 40, "Tank");
    for (float x : {-1.25f, 1.25f}) {
        b.Add(tank, {PrimitiveType::Cube, kTyre, {x, 0.45f - kPivot, 0}, {0.7f, 0.9f, 5.0f}}, "Track");
        for (int i = 0; i < 5; ++i)
            b.Add(tank,
                  Detail(PrimitiveType::Cylinder, kDarkGrey, {x * 1.15f, 0.42f - kPivot, -1.9f + i * 0.95f},
                         {0.6f, 0.1f, 0.6f}, {0, 0, 90}),
                  "Roller");
    }
    b.Add(tank, {PrimitiveType::Cube, armour, {0, 1.05f - kPivot, 0}, {2.3f, 0.8f, 4.8f}}, "Hull");
    b.Add(tank,
          Detail(PrimitiveType::Wedge, armour, {0, 1.05f - kPivot, 2.7f}, {2.3f, 0.8f, 0.6f}, {0, 180, 0}),
          "Glacis");
    b.Add(tank, Glowing(PrimitiveType::Cube, kYellow, {0, 1.2f - kPivot, -2.41f}, {0.6f, 0.3f, 0.02f}),
          "Lamp");
    // The gun head turns and pitches as a whole: turret, barrel, rocket pods and the muzzles where
    // rounds leave (the gun's first, then the pods').
    SceneObject head = b.engine().CreateTemplateChild("Head", tank);
    head.SetTag("Tank");
    head.SetLocalPosition({0, 1.75f - kPivot, -0.3f});
    b.Add(head, Detail(PrimitiveType::Cylinder, armour, {0, 0, 0}, {1.9f, 0.6f, 1.9f}), "Turret");
    b.Add(head, Detail(PrimitiveType::Cylinder, kDarkGrey, {0, 0, 1.9f}, {0.22f, 2.8f, 0.22f}, {90, 0, 0}),
          "Barrel");
    b.Add(head, Detail(PrimitiveType::Cylinder, kDarkGrey, {0.5f, 0.4f, -0.3f}, {0.35f, 0.2f, 0.35f}),
          "Hatch");
    for (float x : {-1.15f, 1.15f})
        b.Add(head, Detail(PrimitiveType::Cube, kDarkGrey, {x, 0.1f, 0.2f}, {0.45f, 0.45f, 1.1f}), "Pod");
    const Vector3 muzzles[] = {{0, 0, 3.4f}, {-1.15f, 0.1f, 0.8f}, {1.15f, 0.1f, 0.8f}};
    for (const Vector3& at : muzzles) {
        SceneObject m = b.engine().CreateTemplateChild("Muzzle", head);
        m.SetLocalPosition(at);
    }
    // The tank's own view: behind and above, looking over the turret. Lower depth than the free
    // camera, so it draws only while the free camera is hidden.
    SceneObject view = b.engine().CreateTemplateChild("TankCamera", tank);
    view.SetTag("MainCamera");
    view.SetLocalPosition({0, 4.5f - kPivot, -9});
    view.SetLocalRotation(eng::Quaternion::Euler(15, 0, 0));
    auto camera = view.AddComponent<eng::Camera>();
    camera->depth = -1;
    camera->fieldOfView = 60;
    ArmTank(b.engine(), tank, head);
}

void BuildFighter(PropBuilder& b) {
    const Color grey{0.6f, 0.64f, 0.7f, 1};
    SceneObject jet = b.Begin("Fighter", 3);
    jet.GetComponent<eng::Rigidbody>()->SetIsKinematic(true);
    b.Add(jet, {PrimitiveType::Capsule, grey, {0, 0, 0}, {0.9f, 6.0f, 0.9f}, {90, 0, 0}}, "Fuselage");
    b.Add(jet, Detail(PrimitiveType::Cone, grey, {0, 0, 3.4f}, {0.9f, 1.2f, 0.9f}, {90, 0, 0}), "Nose");
    b.Add(jet, Detail(PrimitiveType::Sphere, kGlass, {0, 0.4f, 1.5f}, {0.6f, 0.5f, 1.4f}), "Canopy");
    b.Add(jet, {PrimitiveType::Wedge, grey, {0, 0, -0.3f}, {5.5f, 0.12f, 2.6f}}, "Wings");
    b.Add(jet, Detail(PrimitiveType::Wedge, grey, {0, 0.1f, -2.6f}, {2.4f, 0.1f, 1.0f}), "Tailplane");
    b.Add(jet, Detail(PrimitiveType::Wedge, grey, {0, 0.8f, -2.5f}, {0.1f, 1.4f, 1.2f}, {0, 0, 90}), "Fin");
    b.Add(
        jet,
        Glowing(PrimitiveType::Cylinder, {1, 0.6f, 0.2f, 1}, {0, 0, -3.05f}, {0.6f, 0.1f, 0.6f}, {90, 0, 0}),
        "Exhaust");
    // Flies along the flight path it is given when placed, round and round.
    auto follower = jet.AddComponent<eng::PathFollower>();
    follower->speed = 22;
    follower->endMode = eng::PathEndMode::Loop;
    for (float x : {-1.6f, 1.6f})
        b.Add(jet, Detail(PrimitiveType::Cube, kRed, {x, 0.07f, -0.6f}, {0.5f, 0.02f, 0.5f}), "Roundel");
}

}  // namespace

void RegisterMachineProps(eng::Engine& e) {
    PropBuilder b(e);
    BuildTank(b);
    BuildFighter(b);
}

}  // namespace content
