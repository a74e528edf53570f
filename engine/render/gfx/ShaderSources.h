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
/// Direction through each pixel from a camera basis; shared by baking and drawing the sky.
extern const char* const kSkyVertex;
/// Procedural day/night sky, baked into a cube map when it changes.
extern const char* const kSkyFragment;
/// The baked sky cube looked up per pixel, with horizon fog.
extern const char* const kSkyCubeFragment;
/// Camera-facing ribbons, particles and decals from streamed vertices (position, uv, colour).
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;

}  // namespace eng::gfx
