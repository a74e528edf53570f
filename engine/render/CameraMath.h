#pragma once
// Camera projections that need no GL context (usable headless). Screen coordinates are pixels with
// the origin at the top-left corner and y growing downwards.

#include "engine/render/CameraView.h"
#include "engine_api/Math.h"

namespace eng::gfx {

/// World-to-camera transform (left-handed: camera looks along +Z, +Y up).
Matrix4x4 CameraViewMatrix(const CameraView& camera);
/// Perspective projection to GL clip space (depth -1..1); a degenerate viewport counts as 1x1.
Matrix4x4 CameraProjectionMatrix(const CameraView& camera);
/// Projection times view.
Matrix4x4 CameraViewProjectionMatrix(const CameraView& camera);
/// Pixel position (x, y) of a world point and, in z, its depth in world units along the camera's
/// forward axis; z <= 0 means the point is behind the camera (x, y are then meaningless).
Vector3 WorldToScreenPoint(const CameraView& camera, Vector3 world);
/// Ray from the near plane through the pixel `screen` (x, y; may lie outside the viewport).
Ray ScreenPointToRay(const CameraView& camera, Vector2 screen);
/// World point at pixel (screen.x, screen.y) and depth screen.z along the forward axis.
Vector3 ScreenToWorldPoint(const CameraView& camera, Vector3 screen);
/// Product a * b of two column-major matrices.
Matrix4x4 Multiply(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace eng::gfx
