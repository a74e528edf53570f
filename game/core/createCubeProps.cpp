// The first and second prop panels' branches of the placement controller's per-frame step: row
// props, decorations, thrown bowling props, the cycling gem, loose-piece props and their counts,
// limited props, ground-only props, the leaning row prop, the tank and aircraft on flight paths.

#include <cmath>
#include <string>

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Input.h"
#include "engine_api/MeshEffect.h"
#include "engine_api/Physics.h"
#include "engine_api/SplinePath.h"
#include "game/core/SceneBudget.h"
#include "game/core/createCube.h"

namespace game {

namespace {

// Turns a pointer press into a placement from the first or second prop panel. StepProps and
// StepProps2 share the same gates: a press this frame away from the interface, a ray hit, a
// template from PropTemplate and a SceneBudget check, and only then do they call Place. The number
// in propsNum picks the special cases through the constants below. Row props and the leaning row
// prop share beforePosX, beforePosY and beforePosZ, so the order of placement decides how they
// turn.
constexpr int kRowPropLast = 31;
constexpr int kBowlingBall = 48;
constexpr int kBowlingBall2 = 49;
constexpr int kGem = 53;
constexpr int kOwnRotationFirst = 54;
constexpr float kDecorationChance = 0.98f;
constexpr float kBowlingDrop = 2.5f;
constexpr float kBowlingLowest = 1.5f;

constexpr int kTank = 41;
constexpr int kGroundFirst = 42, kGroundLast = 46;
constexpr int kGroundLayer = 25;
constexpr int kLeaningRow = 48;
constexpr float kLeaningConveyorLift = 0.7f;
constexpr int kAircraft = 49;
constexpr float kPathFractionMin = 0.001f, kPathFractionMax = 0.9999f;

/// Element `i` of a designer array, or `fallback` when the array is shorter.
template <class T>
T At(const std::vector<T>& v, int i, T fallback) {
    // The size is cast to int so that a negative index compares as negative and yields the
    // fallback. Shorter designer arrays are therefore allowed: a prop without an entry gets height
    // 0, or limit 0, which means unlimited.
    return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : fallback;
}

/// The look rotation from `from` toward `to`, keeping only its turn about the vertical axis.
eng::Quaternion YawToward(eng::Vector3 from, eng::Vector3 to) {
    eng::Quaternion q = eng::Quaternion::LookRotation(to - from, eng::Vector3::Up());
    // Keeping only y and w leaves a pure turn about the vertical, so a height difference between
    // the two points does not tilt the prop.
    q.x = 0;
    q.z = 0;
    // Dropping x and z leaves a shorter quaternion; normalising keeps the prop's size.
    return q.Normalized();
}

}  // namespace

// Leaves the aircraft where it was placed when there are no paths or when either component is
// missing. The pick is used directly as an index, so this relies on the integer Range excluding
// its upper bound.
void createCube::PutOnFlightPath(eng::SceneObject aircraft) {
    if (aircraftPaths.empty()) return;
    const int pick = engine().random().Range(0, static_cast<int>(aircraftPaths.size()));
    const float fraction = engine().random().Range(kPathFractionMin, kPathFractionMax);
    auto follower = aircraft.GetComponent<eng::PathFollower>();
    auto path = aircraftPaths[static_cast<size_t>(pick)].GetComponent<eng::SplinePath>();
    if (!follower || !path) return;
    // Distance units, so the template's speed is in world units per second on every path.
    follower->SetPath(path, 0, eng::PathUnits::Distance);
    follower->SetFraction(fraction);
}

// StepProps uses this value twice: as the amount added to materialCounter and, when it is above 1,
// as the signal to detach the children and destroy the root. Changing the pieces of a template
// means changing its number here too.
int createCube::FirstPanelCount(int propsNum) {
    switch (propsNum) {
        case 32:
            return 66;
        case 33:
            return 30;
        case 35:
            return 35;
        case 36:
            return 55;
        case 37:
            return 36;
        case 38:
        case 39:
        case 47:
            return 21;
        case 46:
            return 10;
        case 50:
            return 128;
        case 51:
            return 160;
        case 52:
            return 55;
        default:
            return 1;
    }
}

eng::SceneObject createCube::PropTemplate(int panel, const std::vector<eng::SceneObject>& templates, int n) {
    eng::SceneObject t = At(templates, n, eng::SceneObject{});
    if (t) return t;
    // The key joins panel and number, so number 7 of panel index 1 is 100007 and does not collide
    // with number 7 of panel index 0. The insert reports true just the first time, which keeps
    // repeated presses from filling the log.
    if (loggedMissingProps_.insert(panel * 100000LL + n).second) {
        engine().log().Warning("prop " + std::to_string(n) + " of prop panel " + std::to_string(panel + 1) +
                               (n < 0 || n >= static_cast<int>(templates.size()) ? " is outside the panel"
                                                                                 : " has no template") +
                               "; nothing is placed");
    }
    return {};
}

void createCube::StepProps() {
    if (!engine().input().GetMouseButtonDown(0) || IsPointerOverUIObject()) return;
    eng::Ray ray;
    if (!CastPointerRay(eng::kInfinity, &ray)) return;
    const int n = propsNum;

    // Bowling: thrown from the camera along the pointer ray, whatever the ray hit.
    if (n == kBowlingBall || n == kBowlingBall2) {
        eng::SceneObject templ = PropTemplate(0, propsPref, n);
        if (!templ || !SceneBudget::CanPlace(engine(), templ)) return;
        eng::SceneObject from = CinemaMode() && cinemaCamera ? cinemaCamera : mainCamera;
        eng::SceneObject ob = Place(templ, from.position(), templ.rotation());
        eng::Vector3 p = ob.position();
        // A camera at height 10 releases the ball at 7.5, while one at height 3 would give 0.5 and
        // is held at 1.5.
        p.y = std::max(p.y - kBowlingDrop, kBowlingLowest);
        ob.SetPosition(p);
        if (auto body = ob.GetComponent<eng::Rigidbody>())
            body->SetVelocity(ray.direction.Normalized() *
                              (n == kBowlingBall ? bowlingPower : bowlingPower2));
        ++materialCounter;
        PlaySeCreate();
        return;
    }
    if (HitTag("DeletePlane")) return;

    if (n == kGem && !gems.empty()) {
        // The index moves before it is used, so with three gems the presses place gems 1, 2, 0, 1.
        // The chosen gem overwrites the panel's own entry, which lets the normal template lookup
        // below find it.
        if (++gemNum >= static_cast<int>(gems.size()) || gemNum < 0) gemNum = 0;
        if (n < static_cast<int>(propsPref.size()))
            propsPref[static_cast<size_t>(n)] = gems[static_cast<size_t>(gemNum)];
    }
    eng::SceneObject templ = PropTemplate(0, propsPref, n);
    // Every loose piece of a multi-piece prop is a body of its own.
    if (!templ || !SceneBudget::CanPlace(engine(), templ)) return;
    eng::Vector3 at{hit.point.x, hit.point.y + At(propsHeight, n, 0.0f), hit.point.z};
    eng::Quaternion turn = n >= kOwnRotationFirst ? templ.rotation() : mainCamera.rotation();
    eng::SceneObject ob = Place(templ, at, turn);

    if (n <= kRowPropLast) {
        eng::Vector3 placed = ob.position();
        // Must run before the remembered position is overwritten, because the prop turns toward
        // the previous one.
        ob.SetRotation(YawToward(placed, {beforePosX, beforePosY, beforePosZ}));
        beforePosX = placed.x, beforePosY = placed.y, beforePosZ = placed.z;
        if (!effects.empty() && engine().random().value() >= kDecorationChance) {
            int pick = engine().random().Range(0, static_cast<int>(effects.size()));
            eng::SceneObject deco = engine().Instantiate(effects[static_cast<size_t>(pick)], ob);
            if (auto fit = deco.GetComponent<eng::MeshEffect>()) fit->FitTo(ob);
        }
    }

    const int pieces = FirstPanelCount(n);
    // A prop counted as many objects is made of that many loose pieces: each one falls, flies and is
    // cleaned up (and uncounted) on its own.
    if (pieces > 1) {
        // The pieces leave the root before it is destroyed, otherwise they would be destroyed with
        // it.
        ob.DetachChildren();
        engine().Destroy(ob);
    }
    materialCounter += pieces;
    PlaySeCreate();
}

void createCube::StepProps2() {
    if (!engine().input().GetMouseButtonDown(0) || IsPointerOverUIObject()) return;
    if (!CastPointerRay(eng::kInfinity)) return;
    const int n = propsNum;
    eng::SceneObject templ = PropTemplate(1, propsPref2, n);
    if (!templ) return;

    if (n == kAircraft) {
        if (!SceneBudget::CanPlace(engine(), templ)) return;
        eng::SceneObject ob = Place(templ, hit.point);
        ++aircraftCount;
        ob.SetName("Fighter " + std::to_string(aircraftCount));
        PutOnFlightPath(ob);
        ++materialCounter;
        PlaySeCreate();
        return;
    }

    const int limit = At(props2Limit, n, 0);
    const int count = At(props2Count, n, 0);
    const bool onDeletePlane = HitTag("DeletePlane");
    const float height = At(props2Height, n, 0.0f);

    if (limit > 0 || onDeletePlane) {
        // Off the DeletePlane the count alone decides: with a limit of 3, counts 0 to 2 pass and 3
        // is refused. On it, just numbers 4 to 39 can pass, and one with limit 0 is still refused
        // because a count of 0 already reaches it.
        if (!((n >= 4 && n <= 39) || !onDeletePlane) || count >= limit) return;
        if (!SceneBudget::CanPlace(engine(), templ)) return;
        eng::Quaternion turn =
            n == 1 || n >= kTank ? eng::Quaternion::Identity() : eng::Quaternion::Euler(-90, 0, 0);
        eng::SceneObject ob = Place(templ, hit.point, turn);
        ob.SetPosition({hit.point.x, hit.point.y + height, hit.point.z});
        // Limited props are tallied per number in props2Count; this branch does not change
        // materialCounter itself.
        if (n < static_cast<int>(props2Count.size())) ++props2Count[static_cast<size_t>(n)];
        if (n == kTank) ChangeTankMode();
        return;
    }

    if (n >= kGroundFirst && n <= kGroundLast && hit.gameObject().layer() != kGroundLayer) return;
    if (!SceneBudget::CanPlace(engine(), templ)) return;
    eng::SceneObject ob = Place(templ, {hit.point.x, hit.point.y + height, hit.point.z});
    if (n == kLeaningRow) {
        if (HitTag("Conveyor")) {
            eng::Vector3 p = ob.position();
            ob.SetPosition({p.x, hit.point.y + kLeaningConveyorLift, p.z});
        }
        eng::Vector3 placed = ob.position();
        eng::Quaternion q = eng::Quaternion::LookRotation(
            eng::Vector3{beforePosX, beforePosY, beforePosZ} - placed, eng::Vector3::Up());
        float yaw = eng::Quaternion{0, -q.y, 0, q.w}.Normalized().EulerAngles().y;
        int r = engine().random().Range(-10, 10);
        // A draw of -7 becomes 353, the same angle written as a positive one, so the prop leans a
        // little to either side. The fixed 354 below likewise equals -6.
        float roll = static_cast<float>(r < 0 ? r + 360 : r);
        ob.SetRotation(eng::Quaternion::Euler(354, yaw, roll));
        beforePosX = placed.x, beforePosY = placed.y, beforePosZ = placed.z;
    }
    // Unlimited props numbered below 41 are placed without a sound and without a change to
    // materialCounter here.
    if (n >= kTank) {
        ++materialCounter;
        PlaySeCreate();
    }
}

}  // namespace game
