#include "content/storage/SavePanels.h"

#include <string>

#include "content/game/GameSceneContext.h"
#include "content/storage/StorageWidgets.h"
#include "engine_api/Animator.h"
#include "engine_api/Engine.h"
#include "engine_api/Widgets.h"
#include "game/storage/BackButton.h"
#include "game/storage/LevelManager.h"
#include "game/storage/SaveGamePanel.h"
#include "game/storage/SaveLoad.h"

namespace content {
namespace {

constexpr eng::Color kPanelColor{0.12f, 0.14f, 0.2f, 1};
// The save and load panels: narrow enough to stay clear of the UP and DOWN buttons on the right at
// 16:9, with the slot column and the side button centred as a group (300 + 30 + 220 units).
constexpr eng::Vector2 kPanelSize{640, 560};
constexpr float kSlotX = -125, kSideButtonX = 165;
// The confirmation question stands in the panel's right column, beside the slot column (which ends
// 25 units right of the centre) and below the side button, so another slot can still be chosen while
// it is open; the latest choice is the one confirmed.
constexpr eng::Vector2 kDialogOffset{170, -50}, kDialogSize{280, 240};
// Opaque: the question must not be read through over the panel below it.
constexpr eng::Color kDialogColor{0.2f, 0.24f, 0.32f, 1};
constexpr eng::Color kSlotColor{0.3f, 0.62f, 0.95f, 1};
constexpr eng::Color kCloseColor{0.55f, 0.55f, 0.6f, 1};

std::string SlotName(int i) {
    return "Slot" + std::to_string(i);
}

// A confirmation dialog over a panel: the question label, a confirm and a cancel button.
struct Dialog {
    eng::SceneObject root;
    eng::Ref<eng::Text> question;
};

Dialog MakeDialog(eng::Engine& e, eng::SceneObject parent, const std::string& prefix,
                  const std::string& confirmName, std::function<void()> onConfirm) {
    Dialog d;
    d.root =
        MakePanel(e, parent, prefix + "Confirm", {{0.5f, 0.5f}, kDialogOffset, kDialogSize}, kDialogColor);
    // A light rim sets the question apart from the panel it stands on.
    if (auto back = d.root.GetComponent<eng::Image>()) {
        back->outlineWidth = 2;
        back->outlineColor = {1, 1, 1, 0.35f};
    }
    d.question = MakeLabel(e, d.root, prefix + "ConfirmText", "", {{0.5f, 0.68f}, {0, 0}, {260, 110}}, 32)
                     .GetComponent<eng::Text>();
    eng::SceneObject root = d.root;
    // Side by side about the centre with a 20-unit gap between them.
    MakeButton(e, d.root, confirmName, "YES", {{0.5f, 0}, {-65, 24}, {110, 64}}, std::move(onConfirm));
    MakeButton(
        e, d.root, "Cancel" + prefix, "NO", {{0.5f, 0}, {65, 24}, {110, 64}},
        [root] { root.SetActive(false); }, kCloseColor);
    d.root.SetActive(false);
    return d;
}

// Five slot buttons in a column on `panel`.
void MakeSlotButtons(eng::Engine& e, eng::SceneObject panel, const std::string& prefix,
                     std::function<void(const std::string&)> onSlot) {
    for (int i = 1; i <= kSaveSlotCount; ++i) {
        std::string slot = SlotName(i);
        float y = 110 - static_cast<float>(i - 1) * 64;
        MakeButton(
            e, panel, prefix + std::to_string(i), "SLOT " + std::to_string(i),
            {{0.5f, 0.5f}, {kSlotX, y}, {300, 54}}, [onSlot, slot] { onSlot(slot); }, kSlotColor);
    }
}

// The free-name save panel: a text field, a result line, a save and a close button.
eng::SceneObject MakeSaveNamePanel(eng::Engine& e, eng::SceneObject parent) {
    eng::SceneObject panel =
        MakePanel(e, parent, "SaveNamePanel", {{0.5f, 0.5f}, {0, 0}, {560, 300}}, kDialogColor);
    MakeLabel(e, panel, "SaveNameTitle", "<b>SAVE AS</b>", {{0.5f, 0.86f}, {0, 0}, {500, 50}}, 30);
    eng::SceneObject field = MakeTextField(
        e, panel, "SaveNameField", "name (up to " + std::to_string(kTextFieldCharacterLimit) + " characters)",
        {{0.5f, 0.62f}, {0, 0}, {460, 60}});
    eng::SceneObject result =
        MakeLabel(e, panel, "SaveNameResult", "", {{0.5f, 0.4f}, {0, 0}, {500, 44}}, 24);
    auto component = panel.AddComponent<game::SaveGamePanel>();
    eng::Ref<game::SaveGamePanel> ref = component;
    eng::SceneObject save =
        MakeButton(e, panel, "SaveNameButton", "SAVE", {{0.5f, 0.15f}, {-110, 0}, {180, 64}}, [ref] {
            if (auto* p = ref.get()) p->DoSave();
        });
    MakeButton(
        e, panel, "SaveNameClose", "CLOSE", {{0.5f, 0.15f}, {110, 0}, {180, 64}},
        [ref] {
            if (auto* p = ref.get()) p->ClosePanel();
        },
        kCloseColor);
    component->InputText = field;
    component->ResultText = result;
    component->SaveButton = save;
    // The open and close animation: a short scale pop; closing hides the panel at its end.
    auto animator = panel.AddComponent<eng::Animator>();
    animator->useUnscaledTime = true;
    animator->states["OpenSavePanel"] = {{0, 0}, {1, 1, 1}, 0.15f, false};
    animator->states["CloseSavePanel"] = {{0, 0}, {0.01f, 0.01f, 1}, 0.15f, true};
    panel.SetActive(false);
    return panel;
}

}  // namespace

void BuildSavePanels(eng::Engine& e, GameSceneContext& scene) {
    eng::SceneObject store = e.CreateObject("LevelManager");
    store.AddComponent<game::LevelManager>()->gameScenes = SavedGameScenes();

    eng::SceneObject canvas = scene.canvas;
    eng::SceneObject controller = e.CreateObject("SaveLoad");
    eng::Ref<game::SaveLoad> saveLoad = controller.AddComponent<game::SaveLoad>();
    eng::Ref<game::BackButton> back = controller.AddComponent<game::BackButton>();

    // --- save panel (its dialogs are canvas children made after it, so they lie on top) ---
    eng::SceneObject savePanel =
        MakePanel(e, canvas, "SavePanel", {{0.5f, 0.5f}, {0, 0}, {kPanelSize.x, kPanelSize.y}}, kPanelColor);
    MakeLabel(e, savePanel, "SaveTitle", "<b>SAVE</b>", {{0.5f, 0.92f}, {0, 0}, {600, 56}}, 36);
    eng::SceneObject afterSave =
        MakePanel(e, canvas, "AfterSave", {{0.5f, 0.5f}, {0, 0}, {420, 200}}, kDialogColor);
    if (auto back = afterSave.GetComponent<eng::Image>()) {
        back->outlineWidth = 2;
        back->outlineColor = {1, 1, 1, 0.35f};
    }
    MakeLabel(e, afterSave, "AfterSaveText", "SAVED!", {{0.5f, 0.68f}, {0, 0}, {380, 70}}, 36);
    MakeButton(e, afterSave, "CloseAfterSave", "OK", {{0.5f, 0.22f}, {0, 0}, {160, 60}},
               [afterSave] { afterSave.SetActive(false); });
    afterSave.SetActive(false);
    MakeSlotButtons(e, savePanel, "SaveSlot", [saveLoad](const std::string& slot) {
        if (auto* s = saveLoad.get()) s->DoSaveScene(slot);
    });
    Dialog saveConfirm = MakeDialog(e, canvas, "Save", "ConfirmSave", [saveLoad, afterSave, e = &e] {
        eng::SceneObject dialog = e->Find("SaveConfirm");
        dialog.SetActive(false);  // "CloseSaveConfirm"
        // "OpenAfterSave", only when the save went through: a failed save must not say it was saved.
        if (auto* s = saveLoad.get(); s && s->ExeSave()) afterSave.SetActive(true);
    });
    eng::SceneObject saveNamePanel = MakeSaveNamePanel(e, canvas);
    eng::Ref<game::SaveGamePanel> saveName = saveNamePanel.GetComponent<game::SaveGamePanel>();
    MakeButton(e, savePanel, "OpenSaveName", "SAVE AS...", {{0.5f, 0.5f}, {kSideButtonX, 110}, {220, 54}},
               [saveNamePanel, saveName] {
                   auto* panel = saveName.get();
                   if (!panel) return;
                   // A panel hidden by ClosePanel still counts as opened; bring the state back in step first.
                   if (!saveNamePanel.activeSelf() && panel->isOpened()) panel->ToggleOpenPanel();
                   saveNamePanel.SetActive(true);
                   panel->ToggleOpenPanel();
               });
    MakeButton(
        e, savePanel, "CloseSave", "CLOSE", {{0.5f, 0.08f}, {0, 0}, {200, 54}},
        [savePanel, afterSave, confirm = saveConfirm.root] {
            afterSave.SetActive(false);
            confirm.SetActive(false);
            savePanel.SetActive(false);
        },
        kCloseColor);
    saveLoad->saveConfirm = saveConfirm.root;
    saveLoad->saveText = saveConfirm.question;
    savePanel.SetActive(false);

    // --- load panel ---
    eng::SceneObject loadPanel =
        MakePanel(e, canvas, "LoadPanel", {{0.5f, 0.5f}, {0, 0}, {kPanelSize.x, kPanelSize.y}}, kPanelColor);
    MakeLabel(e, loadPanel, "LoadTitle", "<b>LOAD</b>", {{0.5f, 0.92f}, {0, 0}, {600, 56}}, 36);
    MakeSlotButtons(e, loadPanel, "LoadSlot", [saveLoad](const std::string& slot) {
        if (auto* s = saveLoad.get()) s->DoLoadScene(slot);
    });
    Dialog loadConfirm = MakeDialog(e, canvas, "Load", "ConfirmLoad", [saveLoad, e = &e] {
        eng::SceneObject dialog = e->Find("LoadConfirm");
        dialog.SetActive(false);  // "CloseLoadConfirm"
        if (auto* s = saveLoad.get()) s->ExeLoad();
    });
    MakeButton(e, loadPanel, "LoadByName", "SAVED GAMES...", {{0.5f, 0.5f}, {kSideButtonX, 110}, {220, 54}},
               [back] {
                   if (auto* b = back.get()) b->LoadIntroScene();
               });
    MakeButton(
        e, loadPanel, "CloseLoad", "CLOSE", {{0.5f, 0.08f}, {0, 0}, {200, 54}},
        [loadPanel, confirm = loadConfirm.root] {
            confirm.SetActive(false);
            loadPanel.SetActive(false);
        },
        kCloseColor);
    saveLoad->loadConfirm = loadConfirm.root;
    saveLoad->loadText = loadConfirm.question;
    loadPanel.SetActive(false);

    // --- open buttons on the HUD ("OpenSave" / "OpenLoad" switch between the two panels) ---
    MakeButton(e, canvas, "OpenSave", "SAVE", {{1, 1}, {-136, -16}, {110, 50}},
               [savePanel, loadPanel, confirm = loadConfirm.root] {
                   if (loadPanel.activeInHierarchy()) {
                       confirm.SetActive(false);
                       loadPanel.SetActive(false);
                   }
                   savePanel.SetActive(true);
               });
    MakeButton(e, canvas, "OpenLoad", "LOAD", {{1, 1}, {-16, -16}, {110, 50}},
               [savePanel, loadPanel, afterSave, confirm = saveConfirm.root] {
                   if (savePanel.activeInHierarchy()) {
                       afterSave.SetActive(false);
                       confirm.SetActive(false);
                       savePanel.SetActive(false);
                   }
                   loadPanel.SetActive(true);
               });
}

}  // namespace content
