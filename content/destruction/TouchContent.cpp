#include "content/destruction/TouchContent.h"

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Physics.h"
#include "game/destruction/TouchPhysics.h"

namespace content {

namespace {

/// The spring of a grab: stiff enough that a block hangs a few tenths below the finger, damped so it
/// follows without bouncing about.
constexpr float kSpring = 45, kDamper = 4;
constexpr float kBeadSize = 0.22f;
constexpr float kLineWidth = 0.08f;
constexpr eng::Color kLineColor{1.0f, 0.86f, 0.3f, 1};

}  // namespace

void RegisterTouchTemplates(eng::Engine& e) {
    eng::SceneObject root = e.CreateTemplate(kTouchAnchorTemplate);
    // Kinematic and without a collider: it is moved by the finger and touches nothing.
    root.AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    auto spring = root.AddComponent<eng::SpringJoint>();
    spring->spring = kSpring;
    spring->damper = kDamper;
    spring->minDistance = spring->maxDistance = 0;
    auto line = root.AddComponent<eng::LineRenderer>();
    line->width = kLineWidth;
    line->color = kLineColor;
    eng::SceneObject bead = e.CreateTemplateChild("Bead", root);
    bead.SetLocalScale({kBeadSize, kBeadSize, kBeadSize});
    auto r = bead.AddComponent<eng::MeshRenderer>();
    r->mesh = e.graphics().Primitive(eng::PrimitiveType::Sphere);
    auto m = eng::MakeMaterial("TouchBead", kLineColor);
    m->unlit = true;
    r->sharedMaterial = m;
}

eng::SceneObject BuildTouchTool(eng::Engine& e) {
    eng::SceneObject tool = e.CreateObject("TouchPhysics");
    auto touch = tool.AddComponent<game::TouchPhysics>();
    touch->TouchObject = e.FindTemplate(kTouchAnchorTemplate);
    // Fingers on a touch screen, the mouse otherwise.
    touch->InputType = game::TouchPhysics::InputTypes::TouchesAndMouse;
    tool.SetActive(false);
    return tool;
}

}  // namespace content
