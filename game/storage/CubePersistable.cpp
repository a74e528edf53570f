/*
 * Saves a block's world position and rotation and puts them back on load, refusing values that
 * would break its transform. Writing stores the two raw values. Reading checks the container's
 * error after each value, so the first one that fails to parse ends the restore.
 */
#include "game/storage/CubePersistable.h"

#include <cmath>

#include "engine_api/Engine.h"
#include "game/storage/StorageContainer.h"

namespace game {
namespace {

bool IsFinite(eng::Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// `q` scaled to unit length; false when it has no usable direction (zero, NaN or infinite parts).
bool Normalised(eng::Quaternion q, eng::Quaternion& out) {
    // The sum is in double because squaring large float parts would overflow: 1e30 squared is
    // 1e60, beyond float's range.
    double length = std::sqrt(double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z + double(q.w) * q.w);
    // NaN or infinite parts make the length non-finite. For (2, 0, 0, 0) the length is 2, the
    // factor 0.5 and the result (1, 0, 0, 0).
    if (!std::isfinite(length) || length < 1e-6) return false;
    auto f = static_cast<float>(1.0 / length);
    out = {q.x * f, q.y * f, q.z * f, q.w * f};
    return true;
}

}  // namespace

void CubePersistable::WriteToStorage(StorageContainer& container) {
    container.AddVector3("pos", gameObject().position());
    container.AddQuaternion("rot", gameObject().rotation());
}

void CubePersistable::ReadFromStorage(StorageContainer& container) {
    eng::Vector3 position = container.GetVector3("pos");
    if (container.Error() != StorageError::None) return;
    if (IsFinite(position)) {
        gameObject().SetPosition(position);
    } else {
        // An unusable value is only logged and sets no container error, so the rotation is still
        // read.
        engine().log().Warning(container.NameSceneObject() + ": saved position is not finite; kept");
    }
    eng::Quaternion rotation = container.GetQuaternion("rot");
    if (container.Error() != StorageError::None) return;
    eng::Quaternion unit;
    if (Normalised(rotation, unit)) {
        gameObject().SetRotation(unit);
    } else {
        engine().log().Warning(container.NameSceneObject() + ": saved rotation is unusable; kept");
    }
}

}  // namespace game
