/*
 * Runs the save dialog from typed name to closing. DoSave checks the name and hands it to the
 * level store; success locks the input and starts a coroutine that ends in ClosePanel, which
 * unlocks it again. In between, Update watches for Escape and shares the result label with DoSave
 * for the length note.
 */
#include "game/storage/SaveGamePanel.h"

#include <string>

#include "engine_api/Animator.h"
#include "engine_api/Engine.h"
#include "engine_api/Input.h"
#include "engine_api/Widgets.h"
#include "game/storage/LevelManager.h"
#include "game/storage/NumberText.h"
#include "game/storage/SaveName.h"

namespace game {

void SaveGamePanel::ToggleOpenPanel() {
    if (eng::Ref<eng::Animator> animator = gameObject().GetComponent<eng::Animator>())
        animator->Play(_isOpened ? "CloseSavePanel" : "OpenSavePanel");
    _isOpened = !_isOpened;
}

bool SaveGamePanel::DoSave() {
    eng::Ref<eng::InputField> field = InputText.GetComponent<eng::InputField>();
    // A missing field gives an empty name, which the check below rejects with the same prompt as a
    // blank one.
    std::string name = field ? std::string(NumberText::Trim(field->text())) : std::string();
    if (!SaveName::IsValid(name)) {
        ShowResult("Please enter a name!");
        return false;
    }
    eng::Ref<LevelManager> store = LevelManager::Instance(engine());
    if (!store || !store->SaveGame(name)) return false;
    if (field) field->SetText("");
    SetUsable(false);
    ShowResult("You game has been saved!");
    StartCoroutine(CloseAfterDelay(), "CloseAfterDelay");
    return true;
}

eng::Coroutine SaveGamePanel::CloseAfterDelay() {
    co_await eng::WaitForSecondsRealtime{closeDelay};
    ClosePanel();
}

void SaveGamePanel::ClosePanel() {
    // Undoes the lock set by DoSave, so the panel is usable when shown again.
    SetUsable(true);
    gameObject().SetActive(false);
}

void SaveGamePanel::Update() {
    if (engine().input().GetKeyUp("Escape")) {
        ClosePanel();
        return;
    }
    ShowLengthLimit();
}

std::string SaveGamePanel::LengthLimitText(int limit) {
    return "Names can have at most " + std::to_string(limit) + " characters";
}

void SaveGamePanel::ShowLengthLimit() {
    eng::Ref<eng::InputField> field = InputText.GetComponent<eng::InputField>();
    eng::Ref<eng::Text> label = ResultText.GetComponent<eng::Text>();
    // A locked field means a save has just succeeded, so its message is left alone.
    if (!field || !label || field->characterLimit <= 0 || !field->interactable) return;
    int characters = 0;
    // Counts characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are skipped, so the two
    // bytes C3 A9 count as one.
    for (char c : field->text()) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    const std::string note = LengthLimitText(field->characterLimit);
    if (characters >= field->characterLimit) {
        if (label->text != note) label->text = note;
    } else if (label->text == note) {
        // Clears only the length note; other messages in the label stay.
        label->text = "";
    }
}

void SaveGamePanel::SetUsable(bool usable) {
    if (eng::Ref<eng::InputField> field = InputText.GetComponent<eng::InputField>())
        field->interactable = usable;
    if (eng::Ref<eng::Button> button = SaveButton.GetComponent<eng::Button>()) button->interactable = usable;
}

void SaveGamePanel::ShowResult(const std::string& text) {
    if (eng::Ref<eng::Text> label = ResultText.GetComponent<eng::Text>()) label->text = text;
}

}  // namespace game
