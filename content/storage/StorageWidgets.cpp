/*
 * Builds the storage interface's elements in one common way: each builder creates a placed object
 * through MakeElement, adds its own components and returns the object. Callers can therefore
 * attach further components, add children or hide it afterwards.
 */
#include "content/storage/StorageWidgets.h"

#include "engine_api/Engine.h"
#include "engine_api/Ui.h"
#include "engine_api/Widgets.h"

namespace content {
namespace {

eng::SceneObject MakeElement(eng::Engine& e, eng::SceneObject parent, const std::string& name, Placement at) {
    eng::SceneObject o = e.CreateObject(name, parent);
    o.AddComponent<eng::RectTransform>()->Place(at.anchor, at.offset, at.size);
    return o;
}

}  // namespace

eng::SceneObject MakePanel(eng::Engine& e, eng::SceneObject parent, const std::string& name, Placement at,
                           eng::Color color) {
    eng::SceneObject o = MakeElement(e, parent, name, at);
    auto image = o.AddComponent<eng::Image>();
    image->color = color;
    image->cornerRadius = 16;
    return o;
}

eng::SceneObject MakeLabel(eng::Engine& e, eng::SceneObject parent, const std::string& name,
                           const std::string& text, Placement at, float fontSize) {
    eng::SceneObject o = MakeElement(e, parent, name, at);
    auto label = o.AddComponent<eng::Text>();
    // The text may be empty, as for the dialog questions and the save result, which are filled in
    // later through the returned object.
    label->text = text;
    label->fontSize = fontSize;
    return o;
}

eng::SceneObject MakeButton(eng::Engine& e, eng::SceneObject parent, const std::string& name,
                            const std::string& label, Placement at, std::function<void()> onClick,
                            eng::Color color) {
    eng::SceneObject o = MakeElement(e, parent, name, at);
    o.AddComponent<eng::Image>()->color = color;
    auto button = o.AddComponent<eng::Button>();
    // An empty function is not added as a listener, since calling one would throw; the button then
    // simply has no action.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    eng::SceneObject text = e.CreateObject("Text", o);
    text.AddComponent<eng::RectTransform>()->Stretch(4);
    auto t = text.AddComponent<eng::Text>();
    t->text = label;
    // The caption size follows the button's height: a 64-unit YES button gets 28, a 54-unit slot
    // button 22, and exactly 60 still counts as large.
    t->fontSize = at.size.y >= 60 ? 28 : 22;
    t->bold = true;
    return o;
}

eng::SceneObject MakeTextField(eng::Engine& e, eng::SceneObject parent, const std::string& name,
                               const std::string& placeholder, Placement at) {
    eng::SceneObject o = MakeElement(e, parent, name, at);
    o.AddComponent<eng::Image>()->color = {1, 1, 1, 0.95f};
    auto field = o.AddComponent<eng::InputField>();
    field->placeholder = placeholder;
    // The save-name placeholder quotes this same constant, so the hint and the real limit stay
    // equal.
    field->characterLimit = kTextFieldCharacterLimit;
    return o;
}

}  // namespace content
