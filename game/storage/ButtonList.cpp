#include "game/storage/ButtonList.h"

#include "engine_api/Engine.h"
#include "engine_api/Ui.h"
#include "engine_api/Widgets.h"

namespace game {

void ButtonList::SetTexts(StringListPtr texts) {
    _texts = texts ? std::move(texts) : std::make_shared<StringList>();
}

void ButtonList::AddText(const std::string& text) {
    _texts->push_back(text);
}

void ButtonList::Fill() {
    eng::Ref<eng::RectTransform> rowRect = ButtonTemplate.GetComponent<eng::RectTransform>();
    eng::SceneObject panel = gameObject().FindChild("ScrollPanel");
    eng::Ref<eng::RectTransform> panelRect = panel.GetComponent<eng::RectTransform>();
    if (!rowRect || !panelRect) {
        engine().log().Warning("ButtonList: needs a row template and a \"ScrollPanel\" child");
        return;
    }
    const float rowHeight = rowRect->sizeDelta.y;
    // Rows already in the panel (from an earlier Fill) stay; new ones go below them.
    float total = static_cast<float>(panel.childCount()) * rowHeight;
    for (const std::string& text : *_texts) {
        eng::SceneObject row = engine().Instantiate(ButtonTemplate, panel);
        row.SetName(text);
        if (eng::Ref<eng::RectTransform> rect = row.GetComponent<eng::RectTransform>()) {
            // The engine has no layout group, so the list stacks its rows itself: full width, from the top.
            rect->anchorMin = {0, 1};
            rect->anchorMax = {1, 1};
            rect->pivot = {0.5f, 1};
            rect->anchoredPosition = {0, -total};
            rect->sizeDelta = {0, rowHeight};
        }
        if (eng::Ref<eng::Text> label = row.FindChild("Text").GetComponent<eng::Text>()) label->text = text;
        total += rowHeight;
    }
    panelRect->sizeDelta = {panelRect->sizeDelta.x, total};
}

void ButtonList::Clear() {
    for (int i = gameObject().childCount() - 1; i >= 0; --i) engine().Destroy(gameObject().GetChild(i));
}

}  // namespace game
