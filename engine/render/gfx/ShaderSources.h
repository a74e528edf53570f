#pragma once
// Internal: GLSL bodies (without the version line) written in the subset shared by GLSL 3.30 core
// and GLSL ES 3.00.

namespace eng::gfx {

/// Lit, textured, instanced surfaces with shadows, hemispheric ambient and fog.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
/// Depth-only instanced pass into the shadow map.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
/// Full-screen procedural day/night sky.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
/// Camera-facing ribbons, particles and decals from streamed vertices (position, uv, colour).
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;

}  // namespace eng::gfx
