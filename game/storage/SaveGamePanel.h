#pragma once
// The free-name save panel: the player types a name and saves under it.

#include "engine_api/Component.h"

namespace game {

class SaveGamePanel : public eng::ComponentT<SaveGamePanel> {
  public:
    /// Object with the InputField in which the player types the name.
    eng::SceneObject InputText;
    /// Object with the Text that shows prompts and the result.
    eng::SceneObject ResultText;
    /// Object with the panel's save Button.
    eng::SceneObject SaveButton;
    /// Seconds between a successful save and the panel closing (real time, so a paused game closes it
    /// too).
    float closeDelay = 1;

    /// Plays "CloseSavePanel" when the panel was last opened, else "OpenSavePanel", then flips.
    void ToggleOpenPanel();
    /// Saves under the typed name (trimmed). A blank or unusable name shows "Please enter a name!";
    /// a save that fails in the level store leaves field and text as they were. True when saved.
    bool DoSave();
    /// Makes field and button usable again and hides the panel's own object.
    void ClosePanel();
    /// Escape (the back key) released: ClosePanel. While the typed name is as long as the field allows,
    /// the result label says so (LengthLimitText), since the field drops whatever is typed beyond it.
    void Update() override;

    /// The result text while the typed name has reached the field's character limit.
    static std::string LengthLimitText(int limit);

    /// Whether ToggleOpenPanel last opened the panel.
    bool isOpened() const { return _isOpened; }

  private:
    void SetUsable(bool usable);
    void ShowResult(const std::string& text);
    eng::Coroutine CloseAfterDelay();
    void ShowLengthLimit();
    bool _isOpened = false;
};

}  // namespace game
