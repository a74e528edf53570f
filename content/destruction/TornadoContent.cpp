#include "content/destruction/TornadoContent.h"

#include <string>

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/ParticleSystem.h"
#include "engine_api/Physics.h"
#include "game/destruction/Tornado.h"
#include "game/destruction/TornadoSpin.h"

namespace content {

namespace {

using eng::Color;
using eng::SceneObject;
using eng::Vector3;

constexpr float kHeight = 16;

/// One layer of the funnel: an upside-down cone, wide at the top, turning at its own rate.
void Layer(eng::Engine& e, SceneObject funnel, int i, float bottom, float top, float height, float y, Color c,
           float spin) {
    SceneObject pivot = e.CreateTemplateChild("Layer" + std::to_string(i), funnel);
    pivot.SetLocalPosition({0, y, 0});
    pivot.AddComponent<game::TornadoSpin>()->speed = spin;
    SceneObject cone = e.CreateTemplateChild("Cone", pivot);
    // The built-in cone points up with its base at the bottom; turned over it widens upward.
    cone.SetLocalRotation(eng::Quaternion::Euler(180, 0, 0));
    cone.SetLocalScale({top * 2, height, top * 2});
    auto r = cone.AddComponent<eng::MeshRenderer>();
    r->mesh = e.graphics().Primitive(eng::PrimitiveType::Cone);
    auto m = eng::MakeMaterial("TornadoLayer" + std::to_string(i), c);
    m->transparent = true;
    m->smoothness = 0.1f;
    r->sharedMaterial = m;
    (void)bottom;
}

/// Dust swirling up around the funnel at height `y`, on a turning arm so it spirals.
void Dust(eng::Engine& e, SceneObject funnel, int i, float y, float radius, float rate, float size, Color c) {
    SceneObject arm = e.CreateTemplateChild("Dust" + std::to_string(i), funnel);
    arm.SetLocalPosition({0, y, 0});
    arm.AddComponent<game::TornadoSpin>()->speed = 260 + 40.0f * static_cast<float>(i);
    auto ps = arm.AddComponent<eng::ParticleSystem>();
    ps->looping = true;
    ps->duration = 1;
    ps->rateOverTime = rate;
    ps->maxParticles = 500;
    ps->startLifetimeMin = 1.2f, ps->startLifetimeMax = 2.2f;
    ps->startSpeedMin = 2, ps->startSpeedMax = 5;
    ps->startSizeMin = size * 0.6f, ps->startSizeMax = size;
    ps->startSpinMax = 180;
    ps->startColorA = c;
    ps->startColorB = {c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, c.a};
    ps->direction = {0, 1, 0};
    ps->spreadAngle = 35;
    ps->shapeOffset = {radius, 0, 0};
    ps->shapeRadius = radius * 0.35f;
    ps->gravityModifier = -0.05f;
    ps->drag = 0.4f;
    ps->sizeAtStart = 0.6f, ps->sizeAtEnd = 2.2f;
    ps->additive = false;
    ps->colorOverLifetime = {{0, {1, 1, 1, 0}}, {0.2f, {1, 1, 1, 0.8f}}, {1, {1, 1, 1, 0}}};
}

}  // namespace

void RegisterTornadoTemplate(eng::Engine& e) {
    SceneObject root = e.CreateTemplate(kTornadoTemplate);
    // Kinematic: it stands where it is placed, and the bodies it pulls in touch its column.
    auto body = root.AddComponent<eng::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto column = root.AddComponent<eng::CapsuleCollider>();
    column->Set(1.6f, kHeight * 0.8f, 1);
    column->SetCenter({0, kHeight * 0.4f, 0});
    auto tornado = root.AddComponent<game::Tornado>();
    tornado->pullInSpeed = 0.1f;
    tornado->rotateSpeed = 1.25f;
    tornado->radius = 20;

    SceneObject funnel = e.CreateTemplateChild("Funnel", root);
    const Color grey{0.62f, 0.64f, 0.66f, 0.42f};
    const Color dark{0.42f, 0.43f, 0.45f, 0.5f};
    Layer(e, funnel, 0, 0.4f, 4.5f, kHeight, kHeight * 0.5f, grey, 220);
    Layer(e, funnel, 1, 0.3f, 3.2f, kHeight * 0.85f, kHeight * 0.47f, dark, -300);
    Layer(e, funnel, 2, 0.2f, 2.0f, kHeight * 0.7f, kHeight * 0.4f, {0.5f, 0.5f, 0.52f, 0.55f}, 380);
    // Dust at the foot where it tears up the ground, and debris higher up the funnel.
    const Color dust{0.55f, 0.5f, 0.44f, 0.75f};
    Dust(e, funnel, 0, 0.3f, 2.4f, 70, 1.8f, dust);
    Dust(e, funnel, 1, kHeight * 0.35f, 3.0f, 45, 1.4f, {0.6f, 0.6f, 0.62f, 0.6f});
    Dust(e, funnel, 2, kHeight * 0.7f, 4.2f, 40, 1.6f, {0.68f, 0.68f, 0.7f, 0.55f});
}

}  // namespace content
