#pragma once
// Rendering as seen by the game: meshes, textures, materials, and the camera, mesh-renderer, light
// and line-renderer components. Identical mesh and material pairs are drawn as one instanced batch;
// per-renderer colour and flash colour do not break the batch.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace eng {

/// Geometry in an object's local space. Triangles are wound clockwise seen from the front.
struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<uint32_t> indices;
    /// Axis-aligned bounds of the positions.
    Vector3 boundsMin, boundsMax;
    void ComputeBounds();
};
using Mesh = std::shared_ptr<const MeshData>;

/// Built-in meshes, made once per engine and shared.
enum class PrimitiveType { Cube, Sphere, Cylinder, Capsule, Cone, Wedge, Plane, Quad };

/// RGBA8 pixels, rows from the top.
struct TextureData {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    bool repeat = true;
    bool smooth = true;
};
using Texture = std::shared_ptr<const TextureData>;

/// A surface description shared by many renderers.
struct Material {
    std::string name;
    Color color = Color::White();
    Texture texture;
    /// Texture repeats per unit of uv.
    Vector2 textureScale{1, 1};
    /// Alpha-blended and drawn after opaque surfaces.
    bool transparent = false;
    /// Drawn without lighting (glowing things, sky-like props).
    bool unlit = false;
    /// Added on top of the lit colour; its property name is "_AdditiveColor".
    Color additiveColor = Color::Clear();
    float smoothness = 0.3f;
    float metallic = 0;
    Color emission = Color::Clear();

    /// Sets "_Color", "_AdditiveColor" or "_EmissionColor".
    void SetColor(const std::string& property, Color c);
    Color GetColor(const std::string& property) const;
};
using MaterialRef = std::shared_ptr<Material>;

/// Makes a new material (shared by whoever keeps the pointer).
MaterialRef MakeMaterial(std::string name, Color color, Texture texture = nullptr);

/// Draws a mesh with a material at its object's pose.
class MeshRenderer : public ComponentT<MeshRenderer> {
  public:
    MeshRenderer() { receivesUpdates_ = false; }
    Mesh mesh;
    MaterialRef sharedMaterial;
    /// Multiplies the material colour for this renderer only.
    Color tint = Color::White();
    /// Added on top for this renderer only (the "_AdditiveColor" flash).
    Color additive = Color::Clear();
    bool castShadows = true;
    bool receiveShadows = true;
    /// Sets this renderer's colour ("_Color" goes to tint, "_AdditiveColor" to additive).
    void SetColor(const std::string& property, Color c);
    void SetColor(Color c) { tint = c; }
    /// This renderer's own value of the property: the tint for "_Color" (so that Get and Set
    /// round-trip), the additive colour for "_AdditiveColor".
    Color GetColor(const std::string& property = "_Color") const;
    /// The colour the renderer shows: material colour times tint.
    Color color() const;
};

enum class CameraClear { Skybox, SolidColor, DepthOnly };

/// A view into the scene. The enabled camera tagged "MainCamera" with the highest depth draws the
/// screen; a camera on an inactive object draws nothing.
class Camera : public ComponentT<Camera> {
  public:
    Camera() { receivesUpdates_ = false; }
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 2000;
    float depth = 0;
    CameraClear clearFlags = CameraClear::Skybox;
    Color backgroundColor{0.2f, 0.3f, 0.45f, 1};
    /// Ray from the camera through a screen point (pixels, origin top-left, y down).
    Ray ScreenPointToRay(Vector2 screenPoint) const;
    /// Screen point (pixels, y down) and, in z, the distance in front of the camera (negative behind).
    Vector3 WorldToScreenPoint(Vector3 world) const;
};

enum class LightType { Directional, Point };

class Light : public ComponentT<Light> {
  public:
    Light() { receivesUpdates_ = false; }
    LightType type = LightType::Directional;
    Color color{1, 0.96f, 0.9f, 1};
    float intensity = 1;
    float range = 10;
    bool shadows = true;
};

/// A polyline drawn in world space.
class LineRenderer : public ComponentT<LineRenderer> {
  public:
    LineRenderer() { receivesUpdates_ = false; }
    std::vector<Vector3> positions;
    float width = 0.1f;
    Color color = Color::White();
    void SetPositionCount(int n) { positions.resize(n < 0 ? 0 : n); }
    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPosition(int i, Vector3 p) {
        if (i >= 0 && i < positionCount()) positions[i] = p;
    }
};

/// A scorch mark projected onto the surfaces below its object (along its -Y axis).
class DecalProjector : public ComponentT<DecalProjector> {
  public:
    DecalProjector() { receivesUpdates_ = false; }
    Vector3 size{2, 2, 1};
    Color color{0.05f, 0.04f, 0.03f, 0.85f};
    Texture texture;
};

enum class SkyKind { Day, Night };

/// Four graphics presets indexed by quality level (0 ultra-low, 1 low, 2 high, 3 lowest).
struct GraphicsPreset {
    int shadowResolution = 1024;  ///< 0 = no shadows
    int msaaSamples = 0;
    float renderScale = 1;
    bool softShadows = true;
    /// Multiplies the particle counts of explosion effects (richer at high quality, sparser low).
    float effectDetail = 1;
    /// Most particles drawn in one frame; the rest of the frame's particles are skipped.
    int particleBudget = 4000;
};

/// A camera-facing quad drawn this frame (particles, flashes, sparks).
struct Billboard {
    Vector3 position;
    float size = 1;
    Color color = Color::White();
    /// Added onto what is behind (fire, sparks) instead of blended over it (smoke).
    bool additive = false;
    float rotationDegrees = 0;
};

/// Frame and scene-wide rendering state.
class Graphics {
  public:
    virtual ~Graphics() = default;
    virtual SkyKind sky() const = 0;
    virtual void SetSky(SkyKind s) = 0;
    virtual Color ambientLight() const = 0;
    virtual void SetAmbientLight(Color c) = 0;
    /// The camera that draws the screen, or none.
    virtual Ref<Camera> mainCamera() = 0;
    virtual int qualityLevel() const = 0;
    /// Picks one of the four presets (out-of-range levels are clamped).
    virtual void SetQualityLevel(int level) = 0;
    virtual GraphicsPreset preset(int level) const = 0;
    /// Writes the next finished frame to a PNG file (ignored without a GL context).
    virtual void RequestScreenshot(const std::string& path) = 0;
    /// Draw calls of the last frame (0 headless).
    virtual int drawCalls() const = 0;
    virtual bool hasContext() const = 0;
    /// A shared built-in mesh.
    virtual Mesh Primitive(PrimitiveType t) = 0;
    virtual bool fullscreen() const = 0;
    virtual void SetFullscreen(bool on) = 0;
    /// Queues billboards for this frame only (call from Update or LateUpdate; cleared after drawing).
    virtual void DrawBillboards(const std::vector<Billboard>& billboards) = 0;
    /// GPU memory in use in bytes where the driver reports it, else 0.
    virtual long long gpuMemoryBytes() const = 0;
    /// Size of the drawn screen in pixels (the window's drawable, or the headless size); zero when
    /// unknown, in which case cameras use the engine's configured width and height.
    virtual Vector2 screenSize() const { return {}; }
};

/// Builds a scene object named after the primitive ("Cube", "Sphere", "Cylinder", "Capsule", "Cone",
/// "Wedge", "Plane", "Quad", or `name` when given) with the built-in mesh, a renderer with `material`
/// (a shared white material when null) and a fitting collider: box for cubes, a thin box for planes,
/// sphere, capsule for capsules and cylinders, convex hull for cones and wedges, none for quads.
SceneObject CreatePrimitive(Engine& e, PrimitiveType t, MaterialRef material = nullptr,
                            std::string name = {});

}  // namespace eng
