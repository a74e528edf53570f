#pragma once
// A scrolling list of buttons, one per text, made from a row template inside the child "ScrollPanel".

#include <string>

#include "engine_api/Component.h"
#include "game/storage/StorageObject.h"

namespace game {

class ButtonList : public eng::ComponentT<ButtonList> {
  public:
    ButtonList() { receivesUpdates_ = false; }
    /// One row: a RectTransform whose height is the row height and a child "Text" with a Text label.
    eng::SceneObject ButtonTemplate;

    /// Replaces the texts with `texts` (shared, not copied; null means none).
    void SetTexts(StringListPtr texts);
    /// Appends one text.
    void AddText(const std::string& text);
    /// The texts that Fill shows; valid while the list is not replaced.
    const StringList& texts() const { return *_texts; }
    /// Adds one row per text under "ScrollPanel", each named and labelled with its text, stacked from
    /// the top, and sets the panel's height offset to the rows' total height. Earlier rows stay.
    /// Does nothing (one log line) without "ScrollPanel" or a template.
    void Fill();
    /// Destroys every direct child of the list's own object (the "ScrollPanel" included).
    void Clear();

  private:
    StringListPtr _texts = std::make_shared<StringList>();
};

}  // namespace game
