/*
 * Turns the stage list kStages into templates, the manager's stage list and the panel buttons.
 * RegisterStageTemplates has to run first, because BuildStageManager looks the templates up by
 * name, and BuildStageScene then needs the manager object that BuildStageManager stored in the
 * scene context. The three functions walk the same array in the same order, so one index means the
 * same stage as template, list entry, picture and LoadStage argument.
 */
#include "content/stages/StageContent.h"

#include <string>

#include "content/camera_ui/HudStyle.h"
#include "content/stages/BreakGameContent.h"
#include "content/stages/StageCatalogue.h"
#include "content/stages/StagePictures.h"
#include "content/stages/StructurePanel.h"
#include "engine_api/DemolitionManager.h"
#include "game/camera_ui/mainCamera.h"
#include "game/stages/StageManager.h"

namespace content {

namespace {

/// Interface elements hidden in cinema mode: building tools and panels that make no sense on a ride.
/// The first two prop panels stay: their thrown props start from the cinema camera there.
constexpr const char* kHiddenInCinema[] = {"ModeBar",  "ControlCanvas", "OpenStructure", "OpenConveyor",
                                           "Reset",    "DragHint",      "HideControl",   "AppearControl",
                                           "OpenSave", "OpenLoad",      "openProps3",    "OpenInfo"};

// With the gap, cells repeat every 142 units across and 122 down, so a row of four is 4 * 132 + 3
// * 10 = 558 units wide.
constexpr eng::Vector2 kCell{132, 112};
constexpr float kCellGap = 10;

/// Any object with this name, active or not; none when absent.
eng::SceneObject FindAny(eng::Engine& e, const std::string& name) {
    // Walks the engine's whole object list, so it suits set-up rather than per-frame use. If
    // several objects share the name, the first one listed wins.
    for (eng::SceneObject o : e.AllObjects())
        if (o.name() == name) return o;
    return {};
}

/// A panel button with a picture above its caption, in cell `index` of a four-column grid.
eng::SceneObject PictureButton(eng::Engine& e, const std::string& name, eng::SceneObject panel, int index,
                               eng::Texture picture, const std::string& caption, eng::Color color,
                               std::function<void()> onClick) {
    // Subtracting 1.5 centres the four columns on the panel. Index 5 gives column 1, row 1, so x =
    // -0.5 * 142 = -71 and y = -78 - 122 = -200.
    int col = index % 4, row = index / 4;
    float x = (static_cast<float>(col) - 1.5f) * (kCell.x + kCellGap);
    float y = -78 - static_cast<float>(row) * (kCell.y + kCellGap);
    eng::SceneObject b = ui::Element(e, name, panel, {0.5f, 1}, {x, y}, kCell);
    ui::Background(b, color, 12, true);
    b.AddComponent<eng::Button>()->onClick.AddListener(std::move(onClick));
    eng::SceneObject pic = ui::Element(e, name + "Picture", b, {0.5f, 1}, {0, -6}, {kCell.x - 12, 74});
    auto img = ui::Background(pic, eng::Color::White(), 8, false);
    img->texture = std::move(picture);
    auto label = ui::Label(e, name + "Caption", b, {0.5f, 0}, {0, 4}, {kCell.x - 8, 28}, caption, 17,
                           eng::TextAnchor::MiddleCenter);
    label->bold = true;
    return b;
}

}  // namespace

void RegisterStageTemplates(eng::Engine& e) {
    RegisterStructureTemplates(e);
    for (const stages::StageEntry& s : stages::kStages) {
        // The kit's root is a template, so the parts the builder makes through the kit become
        // template children instead of live objects.
        stagekit::Kit kit{e, e.CreateTemplate(s.templateName)};
        s.build(kit);
    }
}

void BuildStageManager(eng::Engine& e, GameSceneContext& scene) {
    scene.stageManager = e.CreateObject("StageManager");
    auto mgr = scene.stageManager.AddComponent<game::StageManager>();
    // The push order fixes the stage numbers: entry 2 is the desert here, in the pictures and in
    // LoadStage(2).
    for (const stages::StageEntry& s : stages::kStages) mgr->stages.push_back(e.FindTemplate(s.templateName));
}

void BuildStageScene(eng::Engine& e, GameSceneContext& scene) {
    // Without a manager the function stops here, so the structures, the break game and the panel
    // buttons are not built either.
    auto mgr = scene.stageManager.GetComponent<game::StageManager>();
    if (!mgr) return;
    BuildStructures(e, scene);
    // Has to come before the cinema fields are read from the scene below, since the break-game
    // content supplies the cinema set-up.
    BuildBreakGame(e, scene);
    mgr->mainCameraSc = scene.cameraRig.GetComponent<game::mainCamera>();
    mgr->normalMainCamera = scene.cameraRig;
    mgr->demolitionManager = e.FindObjectOfType<eng::DemolitionManager>();
    mgr->cinemaSet = scene.cinemaSet;
    mgr->cinemaController = scene.cinemaController;
    mgr->bowlingToggle = scene.bowlingToggle;

    // The stage label beside the stage panel's button; pressing it opens the panel too.
    eng::SceneObject stagePanel = FindAny(e, "StagePanel");
    eng::SceneObject badge = hud::Button(
        e, "NowStageText", scene.canvas, {0, 1}, {452, -16}, {60, 50}, "", hud::kButtonDark,
        [stagePanel] { stagePanel.SetActive(true); }, 24);
    mgr->nowStageText = badge.GetComponentInChildren<eng::Text>();

    if (stagePanel) {
        // The button callbacks keep this reference and test it at each press, so a press with no
        // manager behind it does nothing.
        eng::Ref<game::StageManager> ref = mgr;
        int i = 0;
        // The counter is declared outside the loop because its final value, 7, places the
        // break-game button in the next cell: column 3 of row 1.
        for (; i < static_cast<int>(stages::kStages.size()); ++i) {
            // Names and captions count from 1 but LoadStage counts from 0: "Stage3" reads "3
            // Desert" and loads stage 2. Each callback captures its own copy of the counter.
            PictureButton(e, "Stage" + std::to_string(i + 1), stagePanel, i, stages::StagePicture(i),
                          std::to_string(i + 1) + "  " + stages::kStages[i].caption, hud::kButton, [ref, i] {
                              if (ref) ref->LoadStage(i);
                          });
        }
        PictureButton(e, "StartBreakGame", stagePanel, i, stages::BreakGamePicture(), "Break Game",
                      hud::kClose, [ref] {
                          if (ref) ref->LoadCinemaStage();
                      });
    }

    // Names that are not found are skipped, so the manager's list has no empty entries. The search
    // includes inactive objects, so panels that are closed at this point are still listed.
    for (const char* name : kHiddenInCinema)
        if (eng::SceneObject o = FindAny(e, name)) mgr->dontDisplayUIs.push_back(o);
}

}  // namespace content
