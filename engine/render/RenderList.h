#pragma once
// Everything the Renderer draws in one frame, as plain data. The caller refills it every frame
// (Clear keeps the capacity, so steady-state frames do not allocate).

#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/RenderIds.h"
#include "engine_api/Math.h"

namespace eng::gfx {

/// Background drawn behind everything.
enum class SkyKind { Color, Day, Night };

/// The single sun (or moon) light.
struct DirectionalLight {
    Vector3 direction = Vector3{0.4f, -0.8f, 0.45f}.Normalized();  ///< direction the light travels
    Color color{1.0f, 0.96f, 0.88f};
    float intensity = 0.9f;
    bool shadows = true;
    float shadowStrength = 0.85f;  ///< 0 = no darkening, 1 = shadowed areas get ambient light only
    float shadowDistance = 60.0f;  ///< shadows are drawn up to this distance from the camera
};

/// Hemispheric ambient light: normals facing up get `sky`, facing down get `ground`.
struct AmbientLight {
    Color sky{0.58f, 0.66f, 0.80f};
    Color ground{0.38f, 0.34f, 0.30f};
    float intensity = 0.6f;
};

/// A light that shines from a point in all directions and fades out to nothing at its range
/// (explosion flashes, muzzle flashes). No shadows.
struct PointLight {
    Vector3 position;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;  ///< world units
};

/// The most point lights one frame lights the scene with; the renderer keeps the nearest ones.
inline constexpr int kMaxPointLights = 8;

/// Linear distance fog.
struct FogSettings {
    bool enabled = false;
    Color color{0.75f, 0.83f, 0.92f};
    float start = 40.0f;
    float end = 250.0f;
};

/// One drawn copy of a mesh. Instances sharing mesh and material are drawn in one instanced call.
struct RenderInstance {
    MeshId mesh;
    MaterialId material;
    Matrix4x4 model;
    Color tint = Color::White();      ///< multiplies the material colour
    Color additive = Color::Clear();  ///< added to the material's additive colour
};

/// A polyline of constant width facing the camera.
struct LineStrip {
    std::vector<Vector3> points;
    float width = 0.1f;  ///< world units
    Color color = Color::White();
};

/// A camera-facing particle quad with a soft round shape.
struct BillboardParticle {
    Vector3 position;
    float size = 1.0f;      ///< world units, edge length
    float rotation = 0.0f;  ///< degrees about the view axis
    Color color = Color::White();
    bool additive = false;  ///< added to the image (glow) instead of alpha blended
    bool soft = true;       ///< faded where it meets geometry (needs the frame's depth copy)
};

/// A soft dark mark laid on a surface (scorch marks, footprints).
struct Decal {
    Vector3 position;
    Vector3 normal = Vector3::Up();  ///< surface normal at the hit
    float size = 1.0f;
    float rotation = 0.0f;  ///< degrees about the normal
    Color color{0.05f, 0.04f, 0.03f, 0.85f};
};

/// One corner of a decal triangle already projected onto a surface (world space).
struct DecalTriangleVertex {
    Vector3 position;
    Vector2 uv;  ///< across the projector's box, 0..1
    Color color;
};

/// The per-frame input of Renderer::Render.
struct RenderList {
    CameraView camera;
    SkyKind sky = SkyKind::Day;
    Color clearColor{0.2f, 0.25f, 0.3f};  ///< background when sky == SkyKind::Color
    DirectionalLight light;
    AmbientLight ambient;
    std::vector<PointLight> pointLights;  ///< beyond kMaxPointLights, the farthest are dropped
    FogSettings fog;
    float time = 0.0f;  ///< seconds, animates clouds and stars
    std::vector<RenderInstance> instances;
    std::vector<LineStrip> lines;
    std::vector<BillboardParticle> particles;
    std::vector<Decal> decals;
    /// Triangles of projected decals, three vertices each.
    std::vector<DecalTriangleVertex> projectedDecals;

    /// Empties the object lists, keeping their capacity; camera, light and sky stay as they are.
    void Clear() {
        instances.clear();
        lines.clear();
        particles.clear();
        decals.clear();
        projectedDecals.clear();
        pointLights.clear();
    }
};

}  // namespace eng::gfx
