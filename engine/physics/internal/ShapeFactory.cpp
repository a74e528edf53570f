/*
 * Turns one collider description into a Bullet shape plus a volume for mass sharing. The scale is
 * checked and made positive first, then the case for the shape type applies it and validates the
 * result. Each rejected input is logged and returns before the output is filled, so a null shape
 * is the failure signal. A triangle shape keeps pointing at its triangle data, so the returned
 * mesh must outlive it.
 */
#include "engine/physics/internal/ShapeFactory.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/BulletConvert.h"
#include "engine/physics/internal/PhysicsLog.h"

namespace eng::phys::physics {

namespace {

constexpr float kMinSize = 1e-4f;

// Drops mirroring and keeps flattened axes above zero: (-2, 0, 1) becomes (2, 0.0001, 1). NaN
// would pass through std::max here, so Build checks the raw scale first.
Vector3 AbsScale(Vector3 s) {
    return {std::max(std::fabs(s.x), kMinSize), std::max(std::fabs(s.y), kMinSize),
            std::max(std::fabs(s.z), kMinSize)};
}

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

BuiltShape ShapeFactory::Build(const ShapeDesc& desc, Vector3 rawScale) {
    BuiltShape out;
    if (!Finite(rawScale)) {
        LogWarning("collider scale is not finite");
        return out;
    }
    Vector3 s = AbsScale(rawScale);
    switch (desc.type) {
        case ShapeType::Box: {
            Vector3 h = Vector3::Scale(desc.halfExtents, s);
            if (!Finite(h) || h.x <= 0 || h.y <= 0 || h.z <= 0) {
                LogWarning("box half extents must be positive");
                return out;
            }
            auto box = std::make_unique<btBoxShape>(ToBt(h));
            // Thin boxes need a margin below their half thickness to stay convex.
            float minHalf = std::min({h.x, h.y, h.z});
            // Bullet's default margin is 0.04, which would fill a box this thin; a half extent of
            // 0.02 gets a margin of 0.01.
            if (minHalf < 0.08f) box->setMargin(minHalf * 0.5f);
            out.volume = 8 * h.x * h.y * h.z;
            out.shape = std::move(box);
            return out;
        }
        case ShapeType::Sphere: {
            // A sphere cannot stretch, so the largest axis wins: radius 0.5 under scale (1, 3, 2)
            // gives 1.5.
            float r = desc.radius * std::max({s.x, s.y, s.z});
            if (!std::isfinite(r) || r <= 0) {
                LogWarning("sphere radius must be positive");
                return out;
            }
            out.volume = 4.0f / 3.0f * kPi * r * r * r;
            out.shape = std::make_unique<btSphereShape>(r);
            return out;
        }
        case ShapeType::Capsule: {
            float r = desc.radius * std::max(s.x, s.z);
            float h = desc.height * s.y;
            if (!std::isfinite(r) || !std::isfinite(h) || r <= 0) {
                LogWarning("capsule radius must be positive");
                return out;
            }
            // Bullet wants the distance between the cap centres, not the full height. Height 2
            // with radius 0.5 gives 1; a height below the diameter gives 0, leaving a plain
            // sphere.
            float cylinder = std::max(0.0f, h - 2 * r);
            out.volume = kPi * r * r * cylinder + 4.0f / 3.0f * kPi * r * r * r;
            out.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            return out;
        }
        case ShapeType::ConvexHull: {
            if (desc.points.empty()) {
                LogWarning("convex hull needs at least one point");
                return out;
            }
            auto hull = std::make_unique<btConvexHullShape>();
            for (const Vector3& p : desc.points) {
                if (!Finite(p)) {
                    LogWarning("convex hull point is not finite");
                    return out;
                }
                // Passing false puts off the bounds update, which recalcLocalAabb does once after
                // all points are in.
                hull->addPoint(ToBt(p), false);
            }
            hull->setLocalScaling(ToBt(s));
            hull->optimizeConvexHull();
            hull->recalcLocalAabb();
            btVector3 mn, mx;
            // These bounds include the collision margin, so even a flat or single-point hull gets
            // a volume above zero.
            hull->getAabb(btTransform::getIdentity(), mn, mx);
            btVector3 e = mx - mn;
            // Rough volume: half the bounding box, enough to spread mass between children.
            out.volume = 0.5f * e.x() * e.y() * e.z();
            out.shape = std::move(hull);
            return out;
        }
        case ShapeType::TriangleMesh: {
            const auto& v = desc.points;
            const auto& idx = desc.indices;
            if (idx.empty() || idx.size() % 3 != 0) {
                LogWarning("triangle mesh needs a multiple of three indices");
                return out;
            }
            auto mesh = std::make_unique<btTriangleMesh>();
            for (size_t i = 0; i < idx.size(); i += 3) {
                // Checked before the points are read, since an index past the end would read
                // outside the vector.
                if (idx[i] >= v.size() || idx[i + 1] >= v.size() || idx[i + 2] >= v.size()) {
                    LogWarning("triangle mesh index out of range");
                    return out;
                }
                mesh->addTriangle(ToBt(v[idx[i]]), ToBt(v[idx[i + 1]]), ToBt(v[idx[i + 2]]), false);
            }
            auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
            shape->setLocalScaling(ToBt(s));
            // Moving the pointer leaves the mesh at the same address, so the shape's reference
            // stays valid. Volume stays 0 for meshes.
            out.mesh = std::move(mesh);
            out.shape = std::move(shape);
            return out;
        }
    }
    return out;
}

}  // namespace eng::phys::physics
