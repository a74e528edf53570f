#pragma once
// Authored paths: a smooth curve through control points and the follower that moves an object along it.
//
// A SplinePath is a centripetal Catmull-Rom curve through its waypoints (local to the path's object, so
// moving or turning the object moves the whole path). Positions along it are measured in one of three
// units: path units (0 at the first waypoint, 1 at the second, ... the number of segments at the end,
// the natural parameter of the curve, so equal steps are not equal distances), distance (world units
// along the curve, 0 to PathLength()) or normalized (0 at the start, 1 at the end, by distance).

#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace eng {

/// How a position along a path is measured.
enum class PathUnits { PathUnits, Distance, Normalized };

/// A smooth curve through waypoints, evaluated in world space.
class SplinePath : public ComponentT<SplinePath> {
  public:
    SplinePath() { receivesUpdates_ = false; }

    /// Control points in the path object's local space, in travel order. The curve passes through each.
    std::vector<Vector3> waypoints;
    /// Closes the curve from the last waypoint back to the first.
    bool looped = false;

    /// Lowest position in `units` (always 0).
    float MinPosition(PathUnits units = PathUnits::PathUnits) const { return 0; }
    /// Highest position in `units`: the segment count, the path length or 1; 0 for fewer than two
    /// waypoints.
    float MaxPosition(PathUnits units = PathUnits::PathUnits) const;
    /// Length of the curve in world units; 0 for fewer than two waypoints.
    float PathLength() const;

    /// World point at `pos` (clamped to the path, or wrapped when looped). With no waypoints the path
    /// object's position, with one the world place of that waypoint.
    Vector3 EvaluatePosition(float pos, PathUnits units = PathUnits::PathUnits) const;
    /// Unit direction of travel at `pos`; the path object's forward where the curve has no direction.
    Vector3 EvaluateTangent(float pos, PathUnits units = PathUnits::PathUnits) const;
    /// Rotation whose forward is the tangent at `pos` and whose up is as close to `up` as possible.
    Quaternion EvaluateOrientation(float pos, PathUnits units = PathUnits::PathUnits,
                                   Vector3 up = Vector3::Up()) const;
    /// The same place expressed in other units (clamped or wrapped like the evaluations).
    float ConvertUnits(float pos, PathUnits from, PathUnits to) const;
    /// Position in `units` of the point of the curve nearest to `worldPoint` (sampled, to about 1/64 of
    /// a segment).
    float FindClosestPosition(Vector3 worldPoint, PathUnits units = PathUnits::PathUnits) const;

  private:
    struct Cache {
        std::vector<Vector3> points;  // waypoints the tables were built from
        bool looped = false;
        Matrix4x4 toWorld;
        std::vector<Vector3> world;  // waypoints in world space
        std::vector<float> arc;      // distance at each sample, kSamples per segment
    };
    /// Rebuilds the world points and arc-length table when waypoints, looping or the pose changed.
    const Cache& Tables() const;
    int SegmentCount() const;
    /// Path-unit position clamped to [0, max] or wrapped when looped.
    float Standardize(float pathUnits) const;
    Vector3 PointAt(float pathUnits) const;
    float ToPathUnits(float pos, PathUnits units) const;
    float FromPathUnits(float pathUnits, PathUnits units) const;
    mutable Cache cache_;
    mutable bool cacheValid_ = false;
};

/// What a PathFollower does when it reaches an end of an open path while moving.
enum class PathEndMode { Stop, Loop, PingPong };

/// Places its object on a path at a position and moves it along at a speed, turning it to face the
/// direction of travel. A follower without a path (or whose path is gone) leaves its object alone.
class PathFollower : public ComponentT<PathFollower> {
  public:
    PathFollower() = default;
    /// The path to follow (a SplinePath on any object; inside the same template it is remapped on copy).
    Ref<SplinePath> path;
    /// Current position along the path in `units`.
    float position = 0;
    /// What `position` and `speed` count in.
    PathUnits units = PathUnits::PathUnits;
    /// Change of `position` per second of game time (negative travels backwards; 0 holds still).
    float speed = 0;
    /// What happens at an end of an open path.
    PathEndMode endMode = PathEndMode::Stop;
    /// Turns the object to face along the path (forward = tangent, up towards world up).
    bool updateRotation = true;
    /// Extra offset in the path's frame at the current point (x right, y up, z forward).
    Vector3 offset;

    /// Sets the path, the position (in `posUnits`, which become the follower's units) and places the
    /// object there at once. A none path leaves the object where it is.
    void SetPath(Ref<SplinePath> p, float pos = 0, PathUnits posUnits = PathUnits::PathUnits);
    /// Moves to `pos` in the follower's units and places the object there at once.
    void SetPosition(float pos);
    /// Places the object at the fraction `fraction` (0 start, 1 end) of the path's length.
    void SetFraction(float fraction);
    /// True when moving has stopped at an end of an open path (endMode Stop).
    bool atEnd() const { return atEnd_; }
    /// Puts the object where `position` says now (also done every frame).
    void Place();

    /// Moves by speed times the frame's game time and places the object.
    void Update() override;
    /// A copied follower follows the copy of a path inside the same template.
    void RemapReferences(const CloneMap& map) override;

  private:
    bool atEnd_ = false;
};

}  // namespace eng
