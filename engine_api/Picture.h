#pragma once
// Pictures of objects for interface buttons: an object hierarchy (a template too) drawn once into a
// small square texture, lit from above, on a clear background, framed to fit.

#include "engine_api/Graphics.h"
#include "engine_api/SceneObject.h"

namespace eng {

struct PictureView {
    /// Edge of the square picture in pixels (clamped to 8..512).
    int size = 96;
    /// Camera direction, in degrees: turn about the vertical axis and tilt down.
    float yaw = 35;
    float pitch = 22;
    /// A turn applied to the whole object first (the pose it is placed in).
    Quaternion turn = Quaternion::Identity();
    /// Background; alpha 0 leaves the button's own colour showing through.
    Color background = Color::Clear();
};

/// Draws every mesh renderer of `root` and its children (active or not) into a new texture, the
/// object's bounds filling most of the picture. Works without a window or GL. Returns none when
/// `root` is none or draws nothing.
Texture RenderPicture(SceneObject root, const PictureView& view = {});

}  // namespace eng
