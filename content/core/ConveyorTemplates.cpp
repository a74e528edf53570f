// The six conveyor pieces. Each is laid out in the line's own frame relative to the piece's pivot
// (before the slope's pitch): the belt top runs along a centre line from where the line enters the piece
// to where the next piece starts. Straight pieces are 4 and 8 long, slopes climb or drop 4 over 8, and
// corners turn a quarter circle of radius 6 about the pivot.

#include <cmath>
#include <string>
#include <vector>

#include "content/core/ConveyorContent.h"
#include "content/core/ConveyorMeshes.h"
#include "content/core/CoreMaterials.h"
#include "content/core/CoreTemplates.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Physics.h"
#include "engine_api/Textures.h"
#include "game/core/Conveyor.h"
#include "game/core/ConveyorBelt.h"
#include "game/core/Roller.h"
#include "game/core/createCube.h"

namespace content {

namespace {

using conveyor::Section;
using eng::Quaternion;
using eng::SceneObject;
using eng::Vector3;

constexpr float kBeltSpeed = 4;
constexpr float kBeltGrip = 1.1f;
constexpr float kRollerRadius = 0.2f;
constexpr float kHalfWidth = 1.1f;
constexpr float kBeltHalfWidth = 0.95f;
constexpr float kFrameDepth = 0.45f;
constexpr float kBeltTop = 0.015f;
constexpr float kRailHeight = 0.3f;
constexpr float kSlopePitch = 28;
constexpr float kCornerRadius = 6;
constexpr int kCornerSegments = 12;
/// Where the overlap test runs: inside the frame, a little in from both ends.
constexpr float kTestInset = 0.2f, kTestDepth = 0.2f, kTestReach = kHalfWidth + 0.2f;
/// Lines laid on open ground stand this high above it.
constexpr float kLineHeight = 2;

struct Look {
    eng::MaterialRef frame, belt, rail, roller, leg;
};

Look MakeLook() {
    Look l;
    l.frame = MakeMetalMaterial("ConveyorFrame", {0.52f, 0.56f, 0.62f, 1});
    l.belt = eng::MakeMaterial("ConveyorBelt", {0.16f, 0.16f, 0.18f, 1}, eng::ProceduralTexture("Grain"));
    l.belt->textureScale = {1, 2};
    l.rail = MakeToyMaterial("ConveyorRail", {0.98f, 0.76f, 0.18f, 1});
    l.roller =
        eng::MakeMaterial("ConveyorRoller", {0.75f, 0.78f, 0.82f, 1}, eng::ProceduralTexture("Checker"));
    l.roller->metallic = 0.6f;
    l.leg = MakeMetalMaterial("ConveyorLeg", {0.3f, 0.32f, 0.36f, 1});
    return l;
}

struct PieceSpec {
    const char* name;
    float pitch;
    /// Belt centre line in the unpitched frame relative to the pivot.
    std::vector<Vector3> line;
};

std::vector<Vector3> Arc(float zSign) {
    std::vector<Vector3> pts;
    for (int i = 0; i <= kCornerSegments; ++i) {
        float a = 90.0f * static_cast<float>(i) / kCornerSegments * eng::kDeg2Rad;
        pts.push_back({kCornerRadius * std::sin(a), 0, zSign * kCornerRadius * std::cos(a)});
    }
    return pts;
}

SceneObject Child(eng::Engine& e, SceneObject parent, const std::string& name, Vector3 pos, Quaternion rot) {
    SceneObject o = e.CreateTemplateChild(name, parent);
    o.SetLocalPosition(pos);
    o.SetLocalRotation(rot);
    return o;
}

void Draw(SceneObject o, eng::Mesh mesh, eng::MaterialRef material) {
    auto r = o.AddComponent<eng::MeshRenderer>();
    r->mesh = std::move(mesh);
    r->sharedMaterial = std::move(material);
}

void AddRoller(eng::Engine& e, SceneObject root, const std::string& name, Vector3 pos, Quaternion rot,
               const Look& look) {
    SceneObject roller = Child(e, root, name, pos, rot);
    // Out of the way of the overlap tests and the pointer: those rays skip this layer.
    roller.SetLayer(eng::kIgnoreRaycastLayer);
    auto body = roller.AddComponent<eng::Rigidbody>();
    body->SetIsKinematic(true);
    roller.AddComponent<eng::CapsuleCollider>()->Set(kRollerRadius, 2 * kHalfWidth, 0);
    auto r = roller.AddComponent<game::Roller>();
    r->tangentSpeed = kBeltSpeed;
    r->radius = kRollerRadius;
    // The cylinder's axis is its own y: turned onto the roller's x.
    SceneObject drum = Child(e, roller, "Drum", {}, Quaternion::Euler(0, 0, 90));
    drum.SetLocalScale({2 * kRollerRadius, kHalfWidth, 2 * kRollerRadius});
    Draw(drum, e.graphics().Primitive(eng::PrimitiveType::Cylinder), look.roller);
}

void RegisterPiece(eng::Engine& e, const PieceSpec& layout, const Look& look) {
    const Quaternion pitch = Quaternion::Euler(layout.pitch, 0, 0);
    const Quaternion toLocal = pitch.Inverse();
    std::vector<Vector3> path;
    for (Vector3 p : layout.line) path.push_back(toLocal * p);

    SceneObject root = e.CreateTemplate(layout.name);
    root.SetTag("Conveyor");
    Draw(root, conveyor::SweepMesh(path, {{-kHalfWidth, kHalfWidth, -kFrameDepth, -0.01f}}), look.frame);
    // The solid piece (frame with the belt on top, and the side rails) as boxes along the centre line,
    // all in the piece's one static body; enabled once the piece is accepted.
    for (Section solid : {Section{-kHalfWidth, kHalfWidth, -kFrameDepth, kBeltTop},
                          Section{-kHalfWidth, -kBeltHalfWidth, 0, kRailHeight},
                          Section{kBeltHalfWidth, kHalfWidth, 0, kRailHeight}})
        for (const conveyor::SweptBox& b : conveyor::SweepBoxes(path, solid)) {
            auto collider = root.AddComponent<eng::BoxCollider>();
            collider->SetCenter(b.center);
            collider->SetOrientation(b.rotation);
            collider->SetSize(b.size);
            // The belt's own drive carries the loads; a rubbing static surface would fight it.
            collider->SetFriction(0);
            collider->SetEnabled(false);
        }

    SceneObject belt = Child(e, root, "Belt", {}, Quaternion::Identity());
    Draw(belt, conveyor::SweepMesh(path, {{-kBeltHalfWidth, kBeltHalfWidth, -0.05f, kBeltTop}}), look.belt);
    SceneObject rails = Child(e, root, "Rails", {}, Quaternion::Identity());
    Draw(rails,
         conveyor::SweepMesh(path, {{-kHalfWidth, -kBeltHalfWidth, -0.02f, kRailHeight},
                                    {kBeltHalfWidth, kHalfWidth, -0.02f, kRailHeight}}),
         look.rail);

    auto drive = root.AddComponent<game::ConveyorBelt>();
    drive->path = path;
    drive->speed = kBeltSpeed;
    drive->grip = kBeltGrip;

    // Overlap test: a ray through the frame's height, from outside the piece's width just inside its
    // entry, across the belt to the other side just inside its exit. It starts outside any piece lying
    // exactly where this one would, and crosses every piece that runs across this one, but never
    // reaches the pieces before and after it in the line.
    const std::vector<Vector3>& line = layout.line;
    Vector3 t0 = conveyor::TangentAt(line, 0), t1 = conveyor::TangentAt(line, line.size() - 1);
    Vector3 s0 = conveyor::SideAt(line, 0), s1 = conveyor::SideAt(line, line.size() - 1);
    Vector3 from = line.front() + t0 * kTestInset - s0 * kTestReach + Vector3{0, -kTestDepth, 0};
    Vector3 to = line.back() - t1 * kTestInset + s1 * kTestReach + Vector3{0, -kTestDepth, 0};
    SceneObject rayPoint =
        Child(e, root, "RayPoint", toLocal * from, toLocal * Quaternion::LookRotation(to - from));
    auto piece = root.AddComponent<game::Conveyor>();
    piece->rayPoint = rayPoint;
    piece->rayCastLen = Vector3::Distance(from, to);

    // End drums: the belt turns round them.
    for (int end = 0; end < 2; ++end) {
        size_t i = end == 0 ? 0 : line.size() - 1;
        Vector3 t = conveyor::TangentAt(line, i), side = conveyor::SideAt(line, i);
        Vector3 up = Vector3::Cross(t, side).Normalized();
        Vector3 at = line[i] + up * (kBeltTop - kRollerRadius - 0.01f);
        AddRoller(e, root, "Roller" + std::to_string(end), toLocal * at,
                  toLocal * Quaternion::LookRotation(t, up), look);
    }

    // Legs stand straight down to the ground of a line laid on open ground.
    float lowest = line.front().y;
    for (Vector3 p : line) lowest = std::min(lowest, p.y);
    const float ground = lowest - kLineHeight;
    for (int end = 0; end < 2; ++end) {
        size_t i = end == 0 ? 0 : line.size() - 1;
        Vector3 t = conveyor::TangentAt(line, i), side = conveyor::SideAt(line, i);
        Vector3 base = line[i] + t * (end == 0 ? 0.5f : -0.5f);
        float top = base.y - kFrameDepth;
        for (float s : {-0.8f, 0.8f}) {
            Vector3 at = base + side * s;
            at.y = (top + ground) * 0.5f;
            SceneObject leg = Child(e, root, "Leg", toLocal * at, toLocal);
            leg.SetLocalScale({0.16f, top - ground, 0.16f});
            Draw(leg, e.graphics().Primitive(eng::PrimitiveType::Cube), look.leg);
        }
    }
}

}  // namespace

void RegisterConveyorTemplates(eng::Engine& e) {
    Look look = MakeLook();
    const PieceSpec layouts[] = {
        {templates::kConveyorStraight1M, 0, {{0, 0, -2}, {0, 0, 2}}},
        {templates::kConveyorStraight2M, 0, {{0, 0, -4}, {0, 0, 4}}},
        {templates::kConveyorUp, -kSlopePitch, {{0, 0, -2.5f}, {0, 4, 5.5f}}},
        {templates::kConveyorDown, kSlopePitch, {{0, 2, -2}, {0, -2, 6}}},
        {templates::kConveyorRight, 0, Arc(1)},
        {templates::kConveyorLeft, 0, Arc(-1)},
    };
    for (const PieceSpec& s : layouts) RegisterPiece(e, s, look);

    SceneObject controller = e.FindTemplate(templates::kPlacementController);
    if (auto c = controller.GetComponent<game::createCube>()) {
        c->convStr1m = e.FindTemplate(templates::kConveyorStraight1M);
        c->convStr2m = e.FindTemplate(templates::kConveyorStraight2M);
        c->convUp = e.FindTemplate(templates::kConveyorUp);
        c->convDown = e.FindTemplate(templates::kConveyorDown);
        c->convRight = e.FindTemplate(templates::kConveyorRight);
        c->convLeft = e.FindTemplate(templates::kConveyorLeft);
    }
}

}  // namespace content
