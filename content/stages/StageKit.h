#pragma once
// Building blocks for stage arenas and break-game stations made in code: drawn parts with fitting
// colliders, loose scenery that blasts can throw, clean-up volumes and shared surface materials.

#include <string>

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"

namespace content::stagekit {

/// Where new parts go: under `root` (a template or a scene object), built as templates when
/// `root` is one.
struct Kit {
    eng::Engine& e;
    eng::SceneObject root;
};

/// Depth of ground slabs under their top face. At the lowest quality's long physics step, under the
/// strong gravity the game starts with, a body moves more than a metre per step; a thin slab lets it
/// end a step inside the slab's lower half and be pushed out below. A deep slab pushes it back up.
inline constexpr float kGroundThickness = 10;

/// A drawn part under the kit's root with the built-in mesh, `material`, a local pose and scale.
/// With `collide` it gets the primitive's collider; solid static parts are tagged `tag` ("Floor"
/// by default, so building and clearing treat them as ground).
eng::SceneObject Solid(Kit& k, const std::string& name, eng::PrimitiveType type, eng::MaterialRef material,
                       eng::Vector3 position, eng::Vector3 scale, eng::Quaternion rotation = {},
                       const char* tag = "Floor");
/// A drawn part with no collider (decoration out of reach, water surfaces, markings).
eng::SceneObject Deco(Kit& k, const std::string& name, eng::PrimitiveType type, eng::MaterialRef material,
                      eng::Vector3 position, eng::Vector3 scale, eng::Quaternion rotation = {});
/// Loose scenery: a solid part with a body of `mass` that stands alone once the stage is built, so
/// blasts throw it and the clean-up volume removes it without touching the object count.
eng::SceneObject Loose(Kit& k, const std::string& name, eng::PrimitiveType type, eng::MaterialRef material,
                       eng::Vector3 position, eng::Vector3 scale, float mass, eng::Quaternion rotation = {});
/// The clean-up volume "DeletePlane" (a trigger box) centred at `position`.
eng::SceneObject CleanupVolume(Kit& k, eng::Vector3 position, eng::Vector3 size);
/// A directional light named "Sun" turned by Euler angles.
eng::SceneObject Sun(Kit& k, eng::Vector3 euler, float intensity, eng::Color color = {1, 0.96f, 0.9f, 1});

/// A surface: a colour over one of the generated textures, tiled `tiles` times per unit of uv.
eng::MaterialRef Surface(const char* name, eng::Color color, const char* texture, float tiles,
                         float smoothness = 0.15f);
/// A flat colour without texture.
eng::MaterialRef Paint(const char* name, eng::Color color, float smoothness = 0.3f);

}  // namespace content::stagekit
