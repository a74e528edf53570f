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
    /// One entry per vertex; normals and uvs match positions in length (or are empty).
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    /// Three indices per triangle into positions.
    std::vector<uint32_t> indices;
    /// Axis-aligned bounds of the positions.
    Vector3 boundsMin, boundsMax;
    /// Sets the bounds from the positions (both zero when there are none).
    void ComputeBounds();
};
/// Immutable shared geometry: lives as long as any renderer or holder keeps it; null draws nothing.
using Mesh = std::shared_ptr<const MeshData>;

/// Built-in meshes, made once per engine and shared.
enum class PrimitiveType { Cube, Sphere, Cylinder, Capsule, Cone, Wedge, Plane, Quad };

/// RGBA8 pixels, rows from the top.
struct TextureData {
    /// Size in pixels; pixels holds width * height * 4 bytes.
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    /// Wraps outside 0..1 (else clamps to the edge).
    bool repeat = true;
    /// Filters between pixels (else nearest pixel).
    bool smooth = true;
    /// Set when the pixels are a two-tone soft checker of this many squares per side: the renderer
    /// may draw the pattern itself rather than sample the pixels (0: an ordinary picture).
    int checkerCells = 0;
    Color checkerLight, checkerDark;
};
/// Immutable shared pixels: lives as long as any holder keeps it; null means "no texture".
using Texture = std::shared_ptr<const TextureData>;

/// A surface description shared by many renderers.
struct Material {
    /// For logs and lookups only.
    std::string name;
    /// Base colour, multiplied by the texture.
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
    /// Highlight sharpness, 0 (matte) to 1 (mirror-like).
    float smoothness = 0.3f;
    /// 0 (plastic) to 1 (metal: highlights take the base colour).
    float metallic = 0;
    /// Light of its own, added unlit ("_EmissionColor").
    Color emission = Color::Clear();

    /// Sets "_Color", "_AdditiveColor" or "_EmissionColor"; any other name sets "_Color". Every renderer
    /// sharing the material shows the change.
    void SetColor(const std::string& property, Color c);
    /// The colour SetColor(property) would set (the base colour for unknown names).
    Color GetColor(const std::string& property) const;
};
/// A material shared by the renderers that hold it (changes show on all of them); null draws white.
using MaterialRef = std::shared_ptr<Material>;

/// Makes a new material (shared by whoever keeps the pointer).
MaterialRef MakeMaterial(std::string name, Color color, Texture texture = nullptr);

/// Draws a mesh with a material at its object's pose.
class MeshRenderer : public ComponentT<MeshRenderer> {
  public:
    MeshRenderer() { receivesUpdates_ = false; }
    /// What is drawn; null draws nothing.
    Mesh mesh;
    /// How it looks; null draws plain white.
    MaterialRef sharedMaterial;
    /// Multiplies the material colour for this renderer only.
    Color tint = Color::White();
    /// Added on top for this renderer only (the "_AdditiveColor" flash).
    Color additive = Color::Clear();
    /// Whether the renderer casts shadows and shows the shadows of others.
    bool castShadows = true;
    bool receiveShadows = true;
    /// Sets this renderer's colour ("_AdditiveColor" goes to additive, every other name to tint).
    void SetColor(const std::string& property, Color c);
    /// Sets the tint.
    void SetColor(Color c) { tint = c; }
    /// This renderer's own value of the property: the tint for "_Color" (so that Get and Set
    /// round-trip), the additive colour for "_AdditiveColor".
    Color GetColor(const std::string& property = "_Color") const;
    /// The colour the renderer shows: material colour times tint.
    Color color() const;
};

/// What a camera draws behind the scene: the sky, its background colour, or nothing (over what is there).
enum class CameraClear { Skybox, SolidColor, DepthOnly };

/// A view into the scene. The enabled camera tagged "MainCamera" with the highest depth draws the
/// screen; a camera on an inactive object draws nothing.
class Camera : public ComponentT<Camera> {
  public:
    Camera() { receivesUpdates_ = false; }
    /// Vertical field of view in degrees.
    float fieldOfView = 60;
    /// Nearest and farthest distances drawn, world units.
    float nearClipPlane = 0.3f;
    float farClipPlane = 2000;
    /// Among main cameras, the highest depth draws the screen.
    float depth = 0;
    CameraClear clearFlags = CameraClear::Skybox;
    /// Used by CameraClear::SolidColor.
    Color backgroundColor{0.2f, 0.3f, 0.45f, 1};
    /// Ray from the camera through a screen point (pixels, origin top-left, y down), unit direction;
    /// the default ray once the camera is destroyed.
    Ray ScreenPointToRay(Vector2 screenPoint) const;
    /// Screen point (pixels, y down) and, in z, the distance in front of the camera (negative behind);
    /// zero once the camera is destroyed.
    Vector3 WorldToScreenPoint(Vector3 world) const;
};

/// Sunlight along the object's forward (+Z) axis, or a lamp at the object's position.
enum class LightType { Directional, Point };

/// A light on its object; disabled or inactive lights give none.
class Light : public ComponentT<Light> {
  public:
    Light() { receivesUpdates_ = false; }
    LightType type = LightType::Directional;
    Color color{1, 0.96f, 0.9f, 1};
    /// Multiplies the colour (0 = off).
    float intensity = 1;
    /// Point lights: world units to where the light fades out.
    float range = 10;
    /// Directional lights: whether the scene's sun casts shadows.
    bool shadows = true;
};

/// A polyline drawn in world space.
class LineRenderer : public ComponentT<LineRenderer> {
  public:
    LineRenderer() { receivesUpdates_ = false; }
    /// The corners, world space; fewer than two draw nothing.
    std::vector<Vector3> positions;
    /// Line width, world units.
    float width = 0.1f;
    Color color = Color::White();
    /// Resizes the corner list (new corners at the origin); negative counts give 0.
    void SetPositionCount(int n) { positions.resize(n < 0 ? 0 : n); }
    /// Number of corners.
    int positionCount() const { return static_cast<int>(positions.size()); }
    /// Sets corner `i`; out-of-range indices are ignored.
    void SetPosition(int i, Vector3 p) {
        if (i >= 0 && i < positionCount()) positions[i] = p;
    }
};

/// A scorch mark projected along its object's forward (+Z) axis onto the surfaces inside its box:
/// `size.x` by `size.y` across, `size.z` deep, centred on the object. Only the parts of surfaces that
/// face the projector receive it, clipped to the box; the mark moves with the projector's object (and so
/// with the surface it is parented to). It fades out over the last `fadeTime` seconds of `lifetime` and
/// its object is then removed; at most kMaxDecals are kept, the oldest going first.
class DecalProjector : public ComponentT<DecalProjector> {
  public:
    DecalProjector() { receivesUpdates_ = false; }
    /// Width and length of the mark, and the depth (along -Y) it reaches, in the object's local units.
    Vector3 size{2, 2, 1};
    /// Colour and opacity of the mark (multiplies the texture).
    Color color{0.05f, 0.04f, 0.03f, 0.85f};
    /// The mark's shape; none draws a soft round blot.
    Texture texture;
    /// Layers of the surfaces that receive the mark.
    int receiveLayers = -1;
    /// Game seconds the mark lives; 0 or less keeps it.
    float lifetime = 40;
    /// Game seconds of fading at the end of its life.
    float fadeTime = 8;
    /// Game seconds since the mark appeared (kept by the engine).
    float age = 0;
    /// Most marks alive at once in a scene.
    static constexpr int kMaxDecals = 128;
};

/// The sky drawn behind cameras that clear to the skybox, and the light mood that goes with it.
enum class SkyKind { Day, Night };

/// Four graphics presets indexed by quality level (0 ultra-low, 1 low, 2 high, 3 lowest).
struct GraphicsPreset {
    int shadowResolution = 1024;  ///< 0 = no shadows
    /// Multisampling per pixel (0 = off).
    int msaaSamples = 0;
    /// Fraction of the screen's resolution drawn (then scaled up).
    float renderScale = 1;
    /// Filtered shadow edges.
    bool softShadows = true;
    /// Multiplies the particle counts of explosion effects (richer at high quality, sparser low).
    float effectDetail = 1;
    /// Most particles drawn in one frame; the rest of the frame's particles are skipped.
    int particleBudget = 4000;
};

/// A camera-facing quad drawn this frame (particles, flashes, sparks).
struct Billboard {
    /// Centre, world space.
    Vector3 position;
    /// Edge length, world units.
    float size = 1;
    Color color = Color::White();
    /// Added onto what is behind (fire, sparks) instead of blended over it (smoke).
    bool additive = false;
    /// Spin in the screen plane.
    float rotationDegrees = 0;
    /// Faded where it meets geometry (where the preset allows); a frame without soft billboards skips
    /// the depth copy this needs.
    bool soft = true;
};

/// Frame and scene-wide rendering state (Engine::graphics()). Without the graphics system a silent
/// stand-in answers: nothing is drawn, Primitive gives null, presets read the defaults, and the sky,
/// ambient light and quality level keep the values set.
class Graphics {
  public:
    virtual ~Graphics() = default;
    /// The sky and light mood (Day by default).
    virtual SkyKind sky() const = 0;
    virtual void SetSky(SkyKind s) = 0;
    /// Light added to every lit surface regardless of direction.
    virtual Color ambientLight() const = 0;
    virtual void SetAmbientLight(Color c) = 0;
    /// The camera that draws the screen, or none. Checked handle: may be kept.
    virtual Ref<Camera> mainCamera() = 0;
    /// The preset in use, 0..3.
    virtual int qualityLevel() const = 0;
    /// Picks one of the four presets (out-of-range levels are clamped).
    virtual void SetQualityLevel(int level) = 0;
    /// The settings of a preset (out-of-range levels are clamped); a copy.
    virtual GraphicsPreset preset(int level) const = 0;
    /// Writes the next finished frame to a PNG file (ignored with a warning without a GL context);
    /// several requests in one frame each get the same picture.
    virtual void RequestScreenshot(const std::string& path) = 0;
    /// As RequestScreenshot, but the picture is the 3D scene alone, taken before any interface (canvases,
    /// immediate-mode boxes and labels, tool windows) is drawn over it.
    virtual void RequestSceneScreenshot(const std::string& path) = 0;
    /// How many RequestScreenshot files could not be written since start (a bad path, a full or
    /// read-only disk); requests ignored for want of a GL context and scene-only pictures are not
    /// counted.
    virtual int screenshotWriteFailures() const = 0;
    /// Draw calls of the last frame (0 headless).
    virtual int drawCalls() const = 0;
    /// True when frames are really drawn (a window or the offscreen driver).
    virtual bool hasContext() const = 0;
    /// A shared built-in mesh (unit size, centred), made once and kept by the engine; null from the
    /// stand-in without a graphics system.
    virtual Mesh Primitive(PrimitiveType t) = 0;
    /// Whether the window fills the screen (false headless).
    virtual bool fullscreen() const = 0;
    /// Switches the window to full screen or back (logged when refused; no-op headless).
    virtual void SetFullscreen(bool on) = 0;
    /// Queues billboards for this frame only (call from Update or LateUpdate; cleared after drawing); past
    /// the preset's particle budget the rest of the frame's billboards are dropped. No-op headless.
    virtual void DrawBillboards(const std::vector<Billboard>& billboards) = 0;
    /// GPU memory in use in bytes where the driver reports it, else 0.
    virtual long long gpuMemoryBytes() const = 0;
    /// Size of the drawn screen in pixels (the window's drawable, or the headless size); zero when
    /// unknown, in which case cameras use the engine's configured width and height.
    virtual Vector2 screenSize() const { return {}; }
    /// Uploads the meshes, materials and textures of the renderers on `root` and below it (templates
    /// too), so that their first drawing does not pay for it; a loading screen calls this ahead of time.
    /// No-op headless or for none.
    virtual void Prepare(SceneObject root) { (void)root; }
};

/// Builds a scene object named after the primitive ("Cube", "Sphere", "Cylinder", "Capsule", "Cone",
/// "Wedge", "Plane", "Quad", or `name` when given) with the built-in mesh, a renderer with `material`
/// (a shared white material when null) and a fitting collider: box for cubes, a thin box for planes,
/// sphere, capsule for capsules and cylinders, convex hull for cones and wedges, none for quads.
SceneObject CreatePrimitive(Engine& e, PrimitiveType t, MaterialRef material = nullptr,
                            std::string name = {});

}  // namespace eng
