/*
 * Sets up the scene that a sample builder then fills: sky, ground, light, a flying camera and a
 * canvas with the caption. Builders call BuildSampleStage first, because some of them later look
 * up its canvas by name to add their own interface. SampleBlock supplies the cubes they place on
 * the floor. Each block gets a material in its own colour, while the face texture is made once and
 * read back from a template.
 */
#include "content/samples/SampleStage.h"

#include "content/demo/DemoFlyCamera.h"
#include "content/game/FarGround.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Physics.h"
#include "engine_api/Textures.h"
#include "engine_api/Ui.h"
#include "engine_api/Widgets.h"

#include <tuple>

namespace content {

namespace {

// The pivot is centred after Place, so the offset runs from the anchor to the element's middle.
// The caption, 64 high at -46 from the top edge, therefore covers 14 to 78 units below it.
eng::SceneObject Element(eng::Engine& e, const std::string& name, eng::SceneObject parent,
                         eng::Vector2 anchor, eng::Vector2 offset, eng::Vector2 size) {
    eng::SceneObject o = e.CreateObject(name, parent);
    auto rt = o.AddComponent<eng::RectTransform>();
    rt->Place(anchor, offset, size);
    rt->pivot = {0.5f, 0.5f};
    return o;
}

void BuildCaption(eng::Engine& e, const std::string& title, const std::string& blurb, bool joysticks) {
    eng::SceneObject canvas = e.CreateObject("SampleCanvas");
    canvas.AddComponent<eng::RectTransform>();
    canvas.AddComponent<eng::Canvas>();
    eng::SceneObject band = Element(e, "SampleCaption", canvas, {0.5f, 1}, {0, -46}, {1100, 64});
    auto back = band.AddComponent<eng::Image>();
    back->color = {0.09f, 0.11f, 0.15f, 0.8f};
    back->cornerRadius = 14;
    eng::SceneObject label = e.CreateObject("SampleCaptionText", band);
    label.AddComponent<eng::RectTransform>()->Stretch();
    auto text = label.AddComponent<eng::Text>();
    text->text = "<b>" + title + "</b>: " + blurb;
    text->fontSize = 26;
    text->alignment = eng::TextAnchor::MiddleCenter;
    // Without joysticks the canvas and caption still exist, so lookups of "SampleCanvas" keep
    // working.
    if (!joysticks) return;
    for (auto [name, anchor, offset] : {std::tuple{"Movement", eng::Vector2{0, 0}, eng::Vector2{150, 150}},
                                        std::tuple{"Rotate", eng::Vector2{1, 0}, eng::Vector2{-150, 150}}}) {
        auto stick = Element(e, name, canvas, anchor, offset, {180, 180}).AddComponent<eng::JoystickWidget>();
        stick->handleRange = 60;
    }
}

/// The block face texture shared by every sample block of an engine, kept on a template: a texture
/// of its own per block would be drawn and uploaded again for each new block.
class SampleBlockLook : public eng::ComponentT<SampleBlockLook> {
  public:
    // It only holds data, so it opts out of updates.
    SampleBlockLook() { receivesUpdates_ = false; }
    eng::Texture face;
};

// The first call creates the template and its texture; later calls find the template by name and
// share that texture. The result is null if a template of that name lacks the component.
eng::Texture BlockFace(eng::Engine& e) {
    eng::SceneObject t = e.FindTemplate("SampleBlockLook");
    if (!t) {
        t = e.CreateTemplate("SampleBlockLook");
        t.AddComponent<SampleBlockLook>()->face = eng::ProceduralTexture("ToyBlock");
    }
    auto look = t.GetComponent<SampleBlockLook>();
    return look ? look->face : nullptr;
}

}  // namespace

/// Edge length of a sample's grass slab; its texture repeats once across it.
constexpr float kSampleFloorSize = 80;

eng::SceneObject BuildSampleStage(eng::Engine& e, const std::string& title, const std::string& blurb,
                                  eng::Vector3 cameraAt, eng::Vector3 lookAt, bool joysticks) {
    e.graphics().SetSky(eng::SkyKind::Day);
    eng::MaterialRef grass =
        eng::MakeMaterial("SampleGrass", {0.62f, 0.8f, 0.55f, 1}, eng::ProceduralTexture("Grass"));
    eng::SceneObject floor = eng::CreatePrimitive(e, eng::PrimitiveType::Cube, grass, "Floor");
    floor.SetTag("Floor");
    floor.SetLocalScale({kSampleFloorSize, 1, kSampleFloorSize});
    // The slab is 1 thick, so centring it at -0.5 puts its top at y = 0. A block of height h then
    // rests on it at y = h / 2.
    floor.SetPosition({0, -0.5f, 0});
    // The grass runs on into the haze instead of ending at a visible edge.
    BuildFarGround(e, kSampleFloorSize, {}, grass);

    eng::SceneObject sun = e.CreateObject("Sun");
    sun.SetRotation(eng::Quaternion::Euler(50, -35, 0));
    sun.AddComponent<eng::Light>();

    eng::SceneObject cam = e.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.SetPosition(cameraAt);
    // LookAt works from the current position, so the camera must be placed first.
    cam.LookAt(lookAt);
    cam.AddComponent<eng::Camera>();
    cam.AddComponent<DemoFlyCamera>();

    BuildCaption(e, title, blurb, joysticks);
    return cam;
}

// `at` is the centre of the block, not its base. Without a rigid body the block stays where it is
// put.
eng::SceneObject SampleBlock(eng::Engine& e, eng::Vector3 at, eng::Color color, eng::Vector3 size,
                             bool dynamic) {
    eng::SceneObject o = eng::CreatePrimitive(e, eng::PrimitiveType::Cube,
                                              eng::MakeMaterial("SampleBlock", color, BlockFace(e)), "Block");
    o.SetLocalScale(size);
    o.SetPosition(at);
    if (dynamic) o.AddComponent<eng::Rigidbody>();
    return o;
}

}  // namespace content
