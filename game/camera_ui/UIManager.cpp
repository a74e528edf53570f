/*
 * Turns request texts into small actions on the manager's panels, so a sender needs only a string.
 * OpenCloseUI looks the text up in the table from Rows and runs the matching row on this manager,
 * while Requests lists the keys of that same table, so a new row appears in both. Save and load
 * exclude each other: opening one first hides the other.
 */
#include "game/camera_ui/UIManager.h"

#include <functional>
#include <map>

#include "engine_api/Engine.h"
#include "engine_api/Ui.h"
#include "game/core/GlobalVariables.h"
#include "game/stages/StageManager.h"

namespace game {

namespace {

void Show(eng::SceneObject o) {
    o.SetActive(true);
}
void Hide(eng::SceneObject o) {
    o.SetActive(false);
}
void EnableCanvas(eng::SceneObject o, bool on) {
    // Only the Canvas component is switched; the object's own active state stays as it is, and an
    // object without a Canvas is skipped.
    if (auto c = o.GetComponent<eng::Canvas>()) c->SetEnabled(on);
}

using Row = void (*)(UIManager&);

// The table is static and shared by all managers, so its rows capture nothing and take the manager
// as an argument; a capturing lambda would not convert to Row.
const std::map<std::string, Row, std::less<>>& Rows() {
    static const std::map<std::string, Row, std::less<>> rows = {
        {"OpenSetting", [](UIManager& m) { Show(m.settingPanel); }},
        {"CloseSetting",
         [](UIManager& m) {
             // The current speed is written to the settings on closing; hiding the panel directly
             // would skip this.
             m.engine().settings().SetFloat("SPEED", GlobalVariables::speedValue);
             Hide(m.settingPanel);
         }},
        {"OpenSave",
         [](UIManager& m) {
             // The confirmation is hidden along with its panel; otherwise it would still be active
             // when the load panel is next shown.
             if (m.loadPanel.activeInHierarchy()) {
                 Hide(m.loadConfirm);
                 Hide(m.loadPanel);
             }
             Show(m.savePanel);
         }},
        {"CloseSave",
         [](UIManager& m) {
             Hide(m.afterSave);
             Hide(m.saveConfirm);
             Hide(m.savePanel);
         }},
        {"CloseSaveConfirm", [](UIManager& m) { Hide(m.saveConfirm); }},
        {"OpenAfterSave", [](UIManager& m) { Show(m.afterSave); }},
        {"OpenLoad",
         [](UIManager& m) {
             if (m.savePanel.activeInHierarchy()) {
                 Hide(m.afterSave);
                 Hide(m.saveConfirm);
                 Hide(m.savePanel);
             }
             Show(m.loadPanel);
         }},
        {"CloseLoad",
         [](UIManager& m) {
             Hide(m.loadConfirm);
             Hide(m.loadPanel);
         }},
        {"CloseLoadConfirm", [](UIManager& m) { Hide(m.loadConfirm); }},
        {"AppearControl",
         [](UIManager& m) {
             // In cinema mode the request is dropped, not postponed.
             if (!StageManager::isCinemaMode) Show(m.controlCanvas);
         }},
        {"HideControl", [](UIManager& m) { Hide(m.controlCanvas); }},
        {"HideCanvas",
         [](UIManager& m) {
             Show(m.hidePanel);
             for (eng::SceneObject c : m.canvases) EnableCanvas(c, false);
         }},
        {"AppearCanvas",
         [](UIManager& m) {
             Hide(m.hidePanel);
             // CanvasTank is enabled only in camera mode 1; in mode 0 the condition is false, so
             // this request disables it.
             for (eng::SceneObject c : m.canvases)
                 EnableCanvas(c, c.name() != "CanvasTank" || GlobalVariables::nowCameraMode == 1);
         }},
        {"OpenStructure",
         [](UIManager& m) {
             Show(m.structurePanel);
             Hide(m.structureOpenButton);
             Hide(m.structureExOpenButton);
         }},
        {"CloseStructure",
         [](UIManager& m) {
             Hide(m.structurePanel);
             Show(m.structureOpenButton);
             Show(m.structureExOpenButton);
         }},
        {"OpenConveyor",
         [](UIManager& m) {
             Show(m.conveyorPanel);
             Hide(m.conveyorOpenButton);
         }},
        {"CloseConveyor",
         [](UIManager& m) {
             Hide(m.conveyorPanel);
             Show(m.conveyorOpenButton);
         }},
        {"OpenStagePanel", [](UIManager& m) { Show(m.stagePanel); }},
        {"CloseStagePanel", [](UIManager& m) { Hide(m.stagePanel); }},
    };
    return rows;
}

}  // namespace

void UIManager::OpenCloseUI(const std::string& panel) {
    const auto& rows = Rows();
    if (auto it = rows.find(panel); it != rows.end()) it->second(*this);
}

const std::vector<std::string>& UIManager::Requests() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        // A std::map iterates in key order, so the list is alphabetical, starting with
        // AppearCanvas and AppearControl.
        for (const auto& [name, row] : Rows()) v.push_back(name);
        return v;
    }();
    return names;
}

}  // namespace game
