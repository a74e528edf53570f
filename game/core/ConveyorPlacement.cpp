/*
 * Turns a press into the next conveyor piece. Update reads the pointer hit, settles where the line
 * starts, asks Lay for the piece's pose and the line's continuation, then places the controller's
 * template and keeps it only if its own overlap test passes. Lay works from its arguments alone,
 * while Update carries the line from press to press in the controller's basePos and convDir. Both
 * may change before the piece is accepted, so a refusal by the budget or the overlap test puts the
 * saved pair back.
 */
#include "game/core/ConveyorPlacement.h"

#include <cmath>
#include <sstream>

#include "engine_api/Engine.h"
#include "engine_api/Input.h"
#include "game/core/Conveyor.h"
#include "game/core/SceneBudget.h"

namespace game {

namespace {

using ConvDir = ConveyorPlacement::ConvDir;
using ConveyorName = ConveyorPlacement::ConveyorName;

constexpr float kSlopePitch = 28;

/// The unit step of a line direction on the ground, in (x, z).
eng::Vector3 StepOf(ConvDir d) {
    switch (d) {
        case ConvDir::forward:
            return {0, 0, 1};
        case ConvDir::back:
            return {0, 0, -1};
        case ConvDir::left:
            return {-1, 0, 0};
        case ConvDir::right:
            return {1, 0, 0};
        default:
            return {};
    }
}

// Degrees about the vertical axis; forward and any unlisted value give 0.
float YawOf(ConvDir d) {
    switch (d) {
        case ConvDir::back:
            return 180;
        case ConvDir::left:
            return -90;
        case ConvDir::right:
            return 90;
        default:
            return 0;
    }
}

// One turn, picked by the heading before it: px and pz offset the piece from the line's base, bx
// and bz offset the next base. A right turn from (0, 2, 0) heading forward puts the piece at (6,
// 2, 0) with yaw -90 and continues from (6, 2, 6) heading right.
struct Corner {
    ConvDir before;
    float px, pz, yaw, bx, bz;
    ConvDir after;
};

constexpr Corner kRight[] = {
    {ConvDir::forward, 6, 0, -90, 6, 6, ConvDir::right},
    {ConvDir::back, -6, 0, -270, -6, -6, ConvDir::left},
    {ConvDir::left, 0, 6, -180, -6, 6, ConvDir::forward},
    {ConvDir::right, 0, -6, 0, 6, -6, ConvDir::back},
};
constexpr Corner kLeft[] = {
    {ConvDir::forward, -6, 0, -90, -6, 6, ConvDir::left},
    {ConvDir::back, 6, 0, -270, 6, -6, ConvDir::right},
    {ConvDir::left, 0, -6, -180, -6, -6, ConvDir::back},
    {ConvDir::right, 0, 6, 0, 6, 6, ConvDir::forward},
};

std::string VectorText(eng::Vector3 v) {
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(1);
    s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return s.str();
}

}  // namespace

eng::SceneObject ConveyorPlacement::TemplateOf(const createCube& c, int piece) {
    switch (piece) {
        case 0:
            return c.convStr1m;
        case 1:
            return c.convStr2m;
        case 2:
            return c.convUp;
        case 3:
            return c.convDown;
        case 4:
            return c.convRight;
        case 5:
            return c.convLeft;
        default:
            return {};
    }
}

// Floor, unlike truncation, keeps the cells 4 wide across zero: a hit at (5, 0, -1) gives x 4 and
// z -4. The height is then 0 for a flat piece and 2 for a slope, before Lay applies its minimum.
eng::Vector3 ConveyorPlacement::GridStart(ConveyorName piece, eng::Vector3 hit) {
    bool slope = piece == ConveyorName::Up || piece == ConveyorName::Down;
    return {std::floor(hit.x / kGrid) * kGrid, slope ? std::floor(hit.y) + 2 : std::floor(hit.y - 2) + 2,
            std::floor(hit.z / kGrid) * kGrid};
}

ConveyorPlacement::Step ConveyorPlacement::Lay(ConveyorName piece, eng::Vector3 base, ConvDir dir) {
    Step s;
    s.position = base;
    s.nextBase = base;
    s.nextDir = dir;
    eng::Vector3 d = StepOf(dir);
    float yaw = YawOf(dir);
    float pitch = 0;
    switch (piece) {
        case ConveyorName::Straight1M:
            s.position += d * 2;
            s.nextBase += d * 4;
            break;
        case ConveyorName::Straight2M:
            s.position += d * 4;
            s.nextBase += d * 8;
            break;
        case ConveyorName::Up:
            s.position += d * 2.5f;
            s.nextBase += d * 8 + eng::Vector3{0, 4, 0};
            // A negative pitch tilts the leading end upward, matching the rise of 4 over a run of
            // 8.
            pitch = -kSlopePitch;
            break;
        case ConveyorName::Down:
            // The line cannot go below the lowest height.
            if (base.y - 2 < kMinHeight) return s;
            // From base height 5 the slope sits at 3 and its next base comes to 1, which the clamp
            // below raises to 2.
            s.position += d * 2 + eng::Vector3{0, -2, 0};
            s.nextBase += d * 8 + eng::Vector3{0, -4, 0};
            pitch = kSlopePitch;
            break;
        case ConveyorName::Right:
        case ConveyorName::Left: {
            const Corner* rows = piece == ConveyorName::Right ? kRight : kLeft;
            for (int i = 0; i < 4; ++i) {
                if (rows[i].before != dir) continue;
                s.position += eng::Vector3{rows[i].px, 0, rows[i].pz};
                s.nextBase += eng::Vector3{rows[i].bx, 0, rows[i].bz};
                yaw = rows[i].yaw;
                s.nextDir = rows[i].after;
            }
            break;
        }
        default:
            return s;
    }
    s.position.y = std::max(s.position.y, kMinHeight);
    s.nextBase.y = std::max(s.nextBase.y, kMinHeight);
    s.euler = {pitch, yaw, 0};
    s.place = true;
    return s;
}

void ConveyorPlacement::Update(createCube& c) {
    eng::Engine& e = c.engine();
    if (!e.input().GetMouseButtonDown(0) || c.IsPointerOverUIObject()) return;
    if (!c.CastPointerRay(eng::kInfinity) || c.HitTag("DeletePlane")) return;

    const eng::Vector3 savedBase = c.basePos;
    const ConvDir savedDir = c.convDir;
    const int piece = static_cast<int>(c.conveyorName);

    // Choosing the start: on every press in free mode, until the line is started in auto mode.
    if (!c.convAutoFlg || c.isFirstCreate) {
        if (c.HitTag("Conveyor")) {
            // The ray may hit a child's collider, so the piece is looked up through the parents;
            // its stored end becomes the start.
            if (auto pressed = c.hit.gameObject().GetComponentInParent<Conveyor>()) {
                c.basePos = pressed->GetNextPos();
                c.convDir = pressed->GetConvDir();
            }
            e.log().Debug("GetBasePos : " + VectorText(c.basePos) +
                          " & ConvDir : " + std::to_string(static_cast<int>(c.convDir)));
        } else {
            c.isFirstCreate = false;
            if (piece >= 0 && piece <= 5) {
                c.basePos = GridStart(c.conveyorName, c.hit.point);
                c.convDir = ConvDir::forward;
            }
        }
    }

    Step s = Lay(c.conveyorName, c.basePos, c.convDir);
    if (!s.place) return;
    // The frame and its rollers are bodies of the scene's budget.
    if (c.convOb && !SceneBudget::CanPlace(e, c.convOb)) {
        c.basePos = savedBase;
        c.convDir = savedDir;
        return;
    }
    c.basePos = s.nextBase;
    c.convDir = s.nextDir;

    eng::SceneObject ob = c.Place(c.convOb, s.position, eng::Quaternion::Euler(s.euler));
    eng::Ref<Conveyor> conveyor = ob.GetComponent<Conveyor>();
    // A placed object without a Conveyor of its own counts as refused, like one that overlaps.
    if (conveyor && conveyor->CheckCanCreate()) {
        // The piece keeps the advanced base and heading, which lets a later press on it continue
        // the line from there.
        conveyor->SetInfo(c.basePos, c.convDir);
        ++createCube::materialCounter;
        c.PlaySeCreate();
        return;
    }
    if (ob) e.Destroy(ob);
    c.basePos = savedBase;
    c.convDir = savedDir;
}

}  // namespace game
