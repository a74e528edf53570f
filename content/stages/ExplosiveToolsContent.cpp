// The explosion tools in the game scene: the ray maker, the falling-balls and shot launchers under one
// controller, asleep until the player opens the "Explosives" panel (the button under the object count).

#include "content/audio/GameSounds.h"
#include "content/audio/SoundNames.h"
#include "content/camera_ui/HudStyle.h"
#include "content/core/UiBuild.h"
#include "content/stages/ExplosiveContent.h"
#include "engine_api/Audio.h"
#include "engine_api/Engine.h"
#include "game/stages/ExplosiveFallingBallsController.h"
#include "game/stages/ExplosiveRayMaker.h"
#include "game/stages/ExplosiveShotController.h"
#include "game/stages/ExplosiveToolsPanel.h"
#include "game/stages/UIController.h"

namespace content {

namespace {

constexpr eng::Vector2 kPanelSize{300, 350};
// 14 units narrower than the panel on each side; the height also sets the spacing of the rows.
constexpr eng::Vector2 kRow{272, 52};
constexpr float kThrowPower = 60;
/// The ray's blast: strong enough to scatter a pile, not to fling it off the floor.
constexpr float kRayRadius = 12, kRayForce = 45;

// Walks all objects and returns the first with that name, or an empty handle when there is none,
// which the caller tests.
eng::SceneObject FindAny(eng::Engine& e, const std::string& name) {
    for (eng::SceneObject o : e.AllObjects())
        if (o.name() == name) return o;
    return {};
}

// Takes an array of exactly six names, so a list of another length fails to compile. The order is
// kept, so the same index means the same kind of explosion in the effect list and the ball lists.
std::vector<eng::SceneObject> Templates(eng::Engine& e, const char* const (&names)[6]) {
    std::vector<eng::SceneObject> out;
    for (const char* n : names) out.push_back(e.FindTemplate(n));
    return out;
}

/// A button row of the panel whose caption is the text the controller keeps up to date.
eng::Ref<eng::Text> Row(eng::Engine& e, eng::SceneObject panel, const std::string& name, int row,
                        std::function<void()> onClick, eng::Ref<eng::Button>* button = nullptr) {
    // Rows step down by 62, the row height plus a gap of 10: offsets -80, -142, -204 and -266. Row
    // 3, the reset button, gets the darker style.
    eng::SceneObject b = hud::Button(e, name, panel, {0.5f, 1}, {0, -80.0f - row * (kRow.y + 10)}, kRow, "",
                                     row == 3 ? hud::kButtonDark : hud::kButton, std::move(onClick), 20);
    // Filled only for a caller that needs the button itself as well as its caption.
    if (button) *button = b.GetComponent<eng::Button>();
    // Relies on the caption being a child called after the button with "Text" added.
    return b.FindChild(name + "Text").GetComponent<eng::Text>();
}

}  // namespace

// Expects RegisterExplosiveTemplates to have run, since effects, balls, burn and target are all
// fetched by name. It builds the sleeping tools first, then the panel whose buttons drive them,
// and last links the two.
void BuildExplosiveTools(eng::Engine& e, GameSceneContext& scene, eng::Ref<game::createCube> controller) {
    GameSounds sounds;
    eng::SceneObject tools = e.CreateObject("ExplosiveTools");
    auto click = tools.AddComponent<eng::AudioSource>();
    click->clip = sounds.Get(sounds::kClick);

    auto rays = e.CreateObject("ExplosiveRayMaker", tools).AddComponent<game::ExplosiveRayMaker>();
    // The ray maker gets the effects directly, while both launchers below get the balls that carry
    // them.
    rays->ExplosionEffectsForRandom = Templates(e, templates::kExplosionEffects);
    rays->ExplosionRadius = kRayRadius;
    rays->ExplosionForce = kRayForce;
    rays->PlasmaDamagingEffect = e.FindTemplate(templates::kPlasmaBurn);
    rays->DelayedPlasmaDamagingEffect = true;

    auto falling =
        e.CreateObject("ExplosiveFallingBalls", tools).AddComponent<game::ExplosiveFallingBallsController>();
    falling->ExplosivesTemplates = Templates(e, templates::kExplosiveBalls);

    eng::SceneObject shotOb = e.CreateObject("ExplosiveShot", tools);
    auto throwSound = shotOb.AddComponent<eng::AudioSource>();
    throwSound->clip = sounds.Get(sounds::kMissile);
    auto shot = shotOb.AddComponent<game::ExplosiveShotController>();
    shot->ExplosivesTemplates = Templates(e, templates::kExplosiveBalls);
    shot->ThrowPower = kThrowPower;

    // Asleep until the panel opens; the controller takes the tools' full lists when it first wakes.
    tools.SetActive(false);
    // Added once the object is asleep, so that the tools and captions assigned below are in place
    // before it first wakes.
    auto ui = tools.AddComponent<game::UIController>();
    ui->BlockTemplate = e.FindTemplate(templates::kExplosiveTarget);
    ui->RayMaker = rays;
    ui->FallingBallsController = falling;
    ui->ShootController = shot;
    // Escape is the sandbox's back key.
    ui->quitOnEscape = false;

    // Kept outside the tools object: it must stay active while the tools sleep, or nothing could
    // open them.
    eng::SceneObject holder = e.CreateObject("ExplosiveToolsPanel");
    auto mode = holder.AddComponent<game::ExplosiveToolsPanel>();
    // The callback holds a reference to the component and tests it on each click, in case the
    // component has gone by then. The panel field may still be unset here, as the callback runs
    // only later.
    hud::Panel panel = hud::MakePanel(e, "ExplosivesPanel", scene.canvas, kPanelSize, "Explosives",
                                      "CloseExplosives", [mode] {
                                          if (mode) mode->Close();
                                      });
    // Almost the same corner as the open button at (16, -100), so the panel appears where the
    // player clicked.
    panel.root.GetComponent<eng::RectTransform>()->Place({0, 1}, {16, -92}, kPanelSize);
    if (auto title = panel.root.FindChild("ExplosivesPanelTitle")) {
        title.GetComponent<eng::RectTransform>()->Place({0, 1}, {14, -16}, {160, 50});
        // The panel's name in a size that ends before its Close button.
        if (auto text = title.GetComponent<eng::Text>()) text->fontSize = 27;
    }
    // Captions start empty; the controller keeps the returned text reference and writes the
    // current choice into it.
    ui->ModeDescription = Row(e, panel.root, "ExplosiveMode", 0, [ui] {
        if (ui) ui->ChangeMode();
    });
    ui->ExplosionEffectDescription = Row(e, panel.root, "ExplosiveEffect", 1, [ui] {
        if (ui) ui->ChangeExplosionEffect();
    });
    // The one row that also hands over its button, so the controller can reach the control as well
    // as its caption.
    ui->ExplosionTypeDescription = Row(
        e, panel.root, "ExplosionTypeButton", 2,
        [ui] {
            if (ui) ui->ChangeExplosionType();
        },
        &ui->ExplosionTypeButton);
    // This caption never changes, so it is set once here and the text reference is not kept.
    Row(e, panel.root, "ResetBlocks", 3, [ui] {
        if (ui) ui->ResetBlocks();
    })->text = "New target";
    auto hint = ui::Label(e, "ExplosivesKeys", panel.root, {0.5f, 0}, {0, 8}, {kPanelSize.x - 28, 30},
                          "Keys: M tool, E effect, T fuse", 17, eng::TextAnchor::MiddleCenter);
    hint->color = hud::kSoftText;

    // Attached to the scene canvas rather than to the panel, so it does not depend on the panel
    // being shown.
    eng::SceneObject open = hud::Button(e, "OpenExplosives", ui::UnderPanels(scene.canvas), {0, 1},
                                        {16, -100}, {176, 46}, "Explosives", hud::kClose, [mode] {
                                            if (mode) mode->Open();
                                        });
    // Linked last, when panel, tools and button all exist.
    mode->panel = panel.root;
    mode->tools = tools;
    mode->openButton = open;
    mode->controller = controller;
    // Found by name, so the conveyor panel has to be built before this call; without one, nothing
    // is added to the list.
    if (eng::SceneObject conveyor = FindAny(e, "ConveyorPanel")) mode->closesPanels.push_back(conveyor);
}

}  // namespace content
