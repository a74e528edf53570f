/*
 * Connects the structure lists to a StructureManager and to the buttons that drive it.
 * Registration stores the templates under names and BuildStructures looks those names up again, so
 * registration has to run first. Each button reaches the manager through a handle captured in its
 * callback: two of them pick the list, the other three step through it or build.
 */
#include "content/stages/StructurePanel.h"

#include <string>

#include "content/camera_ui/HudStyle.h"
#include "content/stages/StructureTemplates.h"
#include "game/stages/StructureManager.h"

namespace content {

namespace {

// The first object with this name wins, after a walk over the whole scene; an empty handle means
// there is none, which callers can test.
eng::SceneObject FindAny(eng::Engine& e, const std::string& name) {
    for (eng::SceneObject o : e.AllObjects())
        if (o.name() == name) return o;
    return {};
}

}  // namespace

void RegisterStructureTemplates(eng::Engine& e) {
    structures::RegisterBlockStructures(e);
    structures::RegisterDemolitionStructures(e);
}

void BuildStructures(eng::Engine& e, GameSceneContext& scene) {
    auto mgr = e.CreateObject("StructureManager").AddComponent<game::StructureManager>();
    // Each pass appends once to both vectors, so a template and its key share an index.
    for (const auto& s : structures::kBlockStructures) {
        mgr->structures.push_back(e.FindTemplate(s.templateName));
        mgr->structuresCount.push_back(s.key);
    }
    for (const auto& s : structures::kDemolitionStructures) {
        mgr->structuresEx.push_back(e.FindTemplate(s.templateName));
        mgr->structuresExCount.push_back(s.key);
    }

    // The two buttons that open the panel stay hidden until the manager finds structures available;
    // each chooses the list the panel steps through.
    mgr->structureButton = FindAny(e, "OpenStructure");
    mgr->structureExButton = FindAny(e, "OpenStructure2");
    int list = 0;
    for (eng::SceneObject b : {mgr->structureButton, mgr->structureExButton}) {
        b.SetActive(false);
        if (auto button = b.GetComponent<eng::Button>())
            button->onClick.AddListener([mgr, list] {
                // The value of list was copied when the callback was made, so the first button
                // keeps 0 and the second 1 although the counter moves on.
                if (mgr) mgr->SetStructureMode(list);
            });
        ++list;
    }

    // Without a panel the function ends here: the lists and the opening buttons are set up, but
    // textStructureNo is not assigned.
    eng::SceneObject panel = FindAny(e, "StructurePanel");
    if (!panel) return;
    // One row under the title: < Prev, the number, Next >, the piece count, Build.
    constexpr float kRowY = 18;
    auto number = ui::Label(e, "StructureNumber", panel, {0.5f, 0}, {-160, kRowY}, {80, 56}, "1", 44,
                            eng::TextAnchor::MiddleCenter);
    number->bold = true;
    mgr->textStructureNo = number;
    hud::Button(e, "StructurePrev", panel, {0.5f, 0}, {-250, kRowY}, {120, 56}, "< Prev", hud::kButtonDark,
                [mgr] {
                    if (mgr) mgr->CreateBeforeStructure();
                });
    hud::Button(e, "StructureNext", panel, {0.5f, 0}, {-60, kRowY}, {120, 56}, "Next >", hud::kButtonDark,
                [mgr] {
                    if (mgr) mgr->CreateNextStructure();
                });
    hud::Button(e, "StructureBuild", panel, {0.5f, 0}, {240, kRowY}, {140, 56}, "Build", hud::kButton, [mgr] {
        if (mgr) mgr->CreateCurrentStructure();
    });
    auto count = ui::Label(e, "StructureCountLabel", panel, {0.5f, 0}, {85, kRowY}, {150, 56}, "COUNT : -",
                           20, eng::TextAnchor::MiddleCenter);
    count.gameObject().SetTag("StructureCount");
    count->color = hud::kSoftText;
}

}  // namespace content
