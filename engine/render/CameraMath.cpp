/*
 * Builds view and projection matrices from a camera's pose and lens, and maps points between world
 * space and pixels. The matrices and both point mappings take their axes, field of view and aspect
 * from the same MakeBasis, which keeps picking in step with drawing. Matrices are indexed
 * m[column][row].
 */
#include "engine/render/CameraMath.h"

#include <cmath>

namespace eng::gfx {

namespace {

struct Basis {
    Vector3 right, up, forward;
    float tanHalfY, aspect;
};

Basis MakeBasis(const CameraView& c) {
    Basis b;
    Quaternion q = c.rotation.Normalized();
    b.right = q * Vector3::Right();
    b.up = q * Vector3::Up();
    b.forward = q * Vector3::Forward();
    // At 0 degrees the tangent would be zero and later divisions would fail; towards 180 it grows
    // without bound. A 60 degree lens gives tanHalfY of about 0.577.
    float fov = std::clamp(c.fieldOfView, 1e-3f, 179.0f);
    b.tanHalfY = std::tan(fov * 0.5f * kDeg2Rad);
    int w = std::max(c.viewportWidth, 1), h = std::max(c.viewportHeight, 1);
    b.aspect = static_cast<float>(w) / static_cast<float>(h);
    return b;
}

}  // namespace

Matrix4x4 Multiply(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += a.m[k][row] * b.m[c][k];
            r.m[c][row] = s;
        }
    return r;
}

Matrix4x4 CameraViewMatrix(const CameraView& camera) {
    Basis b = MakeBasis(camera);
    Matrix4x4 v;
    const Vector3 rows[3] = {b.right, b.up, b.forward};
    for (int r = 0; r < 3; ++r) {
        v.m[0][r] = rows[r].x;
        v.m[1][r] = rows[r].y;
        v.m[2][r] = rows[r].z;
        // Minus the camera position measured along each axis, so the camera itself lands on the
        // origin. The bottom row is not written here and has to be 0, 0, 0, 1 from Matrix4x4's
        // construction.
        v.m[3][r] = -Vector3::Dot(rows[r], camera.position);
    }
    return v;
}

Matrix4x4 CameraProjectionMatrix(const CameraView& camera) {
    Basis b = MakeBasis(camera);
    float n = std::max(camera.nearClip, 1e-4f);
    // Keeps f - n above zero for the divisions below.
    float f = std::max(camera.farClip, n * 1.001f);
    Matrix4x4 p;
    p.m[0][0] = 1.0f / (b.aspect * b.tanHalfY);
    p.m[1][1] = 1.0f / b.tanHalfY;
    p.m[2][2] = (f + n) / (f - n);
    p.m[3][2] = -2.0f * f * n / (f - n);
    // Copies view depth into w. After the divide, depth n becomes -1 and depth f becomes 1.
    p.m[2][3] = 1.0f;
    p.m[3][3] = 0.0f;
    return p;
}

Matrix4x4 CameraViewProjectionMatrix(const CameraView& camera) {
    return Multiply(CameraProjectionMatrix(camera), CameraViewMatrix(camera));
}

Vector3 WorldToScreenPoint(const CameraView& camera, Vector3 world) {
    Basis b = MakeBasis(camera);
    Vector3 d = world - camera.position;
    float z = Vector3::Dot(d, b.forward);
    // Only the divisions use the adjusted depth; the caller gets the real z and can test its sign.
    float safeZ = std::fabs(z) < 1e-6f ? 1e-6f : z;
    float ndcX = Vector3::Dot(d, b.right) / (safeZ * b.tanHalfY * b.aspect);
    float ndcY = Vector3::Dot(d, b.up) / (safeZ * b.tanHalfY);
    float w = static_cast<float>(std::max(camera.viewportWidth, 1));
    float h = static_cast<float>(std::max(camera.viewportHeight, 1));
    return {(ndcX + 1.0f) * 0.5f * w, (1.0f - ndcY) * 0.5f * h, z};
}

Vector3 ScreenToWorldPoint(const CameraView& camera, Vector3 screen) {
    Basis b = MakeBasis(camera);
    float w = static_cast<float>(std::max(camera.viewportWidth, 1));
    float h = static_cast<float>(std::max(camera.viewportHeight, 1));
    float ndcX = 2.0f * screen.x / w - 1.0f;
    float ndcY = 1.0f - 2.0f * screen.y / h;
    // The forward part has length 1, so scaling by screen.z gives a depth along the forward axis,
    // not a distance from the camera.
    Vector3 dir = b.forward + b.right * (ndcX * b.tanHalfY * b.aspect) + b.up * (ndcY * b.tanHalfY);
    return camera.position + dir * screen.z;
}

Ray ScreenPointToRay(const CameraView& camera, Vector2 screen) {
    float n = std::max(camera.nearClip, 1e-4f);
    Vector3 onNear = ScreenToWorldPoint(camera, {screen.x, screen.y, n});
    // Any second depth would give the same direction; twice the near distance keeps the two points
    // distinct.
    Vector3 onFar = ScreenToWorldPoint(camera, {screen.x, screen.y, 2.0f * n});
    return Ray{onNear, (onFar - onNear).Normalized()};
}

}  // namespace eng::gfx
