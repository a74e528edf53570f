#pragma once
// Generated, tileable textures for content built in code.

#include <string>

#include "engine_api/Graphics.h"

namespace eng {

/// A generated RGBA8 texture by name: "ToyBlock" (white bevelled block face with a dark rim, tinted
/// by the material colour), "Wood" (planks along u), "Bricks", "Checker" (soft light-grey
/// checkerboard), "Grass", "Ground" (earth with pebbles), "Grain" (fine grey noise around white),
/// "SoftDisc" (white round spot, alpha falling to zero at the rim; clamped, for particles and
/// decals). Builds a new texture on every call (a few milliseconds; keep the pointer to share it);
/// nullptr for an unknown name.
Texture ProceduralTexture(const std::string& name);

}  // namespace eng
