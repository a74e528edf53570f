#pragma once
// Conversions between the engine's math types and Bullet's (same handedness, same conventions).

#include <btBulletDynamicsCommon.h>

#include "engine_api/Math.h"

namespace eng::phys::physics {

inline btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
inline btTransform ToBt(Vector3 p, Quaternion q) {
    return btTransform(ToBt(q.Normalized()), ToBt(p));
}

}  // namespace eng::phys::physics
