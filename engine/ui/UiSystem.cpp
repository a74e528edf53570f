/*
 * Connects the interface to the frame and to game code. PreUpdate lays out the canvases and hands
 * the result to the pointer router; BeginInterfacePass empties the list of immediate-mode
 * commands, Box and Label add to it, and EndInterfacePass lays out again and paints both. Queries
 * rebuild a separate layout on each call, so they see the current state without disturbing the one
 * the router is using.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/EngineAccess.h"
#include "engine/core/ObjectStore.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/WidgetActions.h"
#include "engine_api/Engine.h"
#include "engine_api/Input.h"
#include "engine_api/Widgets.h"

namespace eng {

namespace {
// Only enabled widgets of these four kinds count; an image or text that merely takes the pointer
// does not.
bool IsPressable(SceneObject o) {
    for (Component* c : o.RawComponents())
        if (c->enabled() && (dynamic_cast<Button*>(c) || dynamic_cast<Toggle*>(c) ||
                             dynamic_cast<Slider*>(c) || dynamic_cast<InputField*>(c)))
            return true;
    return false;
}
}  // namespace

const std::vector<SceneObject>& UiSystem::Canvases() {
    // The canvas components are found by type once per change of the component table (a slot taken
    // or freed); every frame only those few are checked for being live, visible to the running scene
    // and not nested in another canvas (parents and activation change without touching the table).
    const ObjectStore& store = EngineAccess::Store(engine_);
    std::vector<uint32_t> owners;
    for (auto [index, generation] : canvasSlots_.Find(store)) {
        // The slot is looked up with its generation, and a record without a component or with a
        // dead owner is skipped.
        const ComponentRecord* cr = store.components.Get({index, generation});
        if (!cr || !cr->ptr || !store.objects.IsLive(cr->object)) continue;
        const ObjectRecord& r = store.objects[cr->object];
        if (r.isTemplate || r.destroying || !store.VisibleNow(r)) continue;
        owners.push_back(cr->object);
    }
    // In object order, as a scan of the objects would list them (canvases of one sorting order draw
    // in that order).
    std::sort(owners.begin(), owners.end());
    // An object with several canvas components is listed once per component; sorting has put the
    // repeats side by side, as unique requires.
    owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
    canvases_.clear();
    for (uint32_t i : owners) {
        SceneObject o(&engine_, i, store.ObjectGeneration(i));
        // The search starts at the parent so that the object's own canvas does not count as an
        // enclosing one.
        SceneObject p = o.parent();
        if (p && p.GetComponentInParent<Canvas>()) continue;  // nested: laid out with its root
        canvases_.push_back(o);
    }
    return canvases_;
}

const UiLayout& UiSystem::CurrentLayout() {
    // Every call rebuilds the shared query layout, so a reference obtained earlier now shows the
    // new contents and indices from it may no longer fit.
    queryLayout_.Build(Canvases(), engine_.input().screenSize());
    return queryLayout_;
}

void UiSystem::PreUpdate(Engine& e) {
    frameLayout_.Build(Canvases(), e.input().screenSize());
    router_.Update(e, frameLayout_);
}

void UiSystem::BeginInterfacePass(Engine&) {
    gui_.clear();
}

void UiSystem::EndInterfacePass(Engine& e) {
    // Widgets may have moved, appeared or gone since PreUpdate, so drawing needs fresh rectangles.
    frameLayout_.Build(Canvases(), e.input().screenSize());
    PaintInterface(frameLayout_, gui_, router_.focused(), e.time().unscaledTime(), textureHandles_);
}

void UiSystem::SceneUnloading(Engine& e) {
    router_.Reset(e);
}

bool UiSystem::IsPointerOverUI(Vector2 p) {
    return !CurrentLayout().HitAll(p).empty();
}

std::vector<SceneObject> UiSystem::RaycastAll(Vector2 p) {
    const UiLayout& l = CurrentLayout();
    std::vector<SceneObject> out;
    for (int i : l.HitAll(p)) out.push_back(l.elements()[i].object);
    return out;
}

Rect UiSystem::ScreenRect(SceneObject element) {
    const UiLayout& l = CurrentLayout();
    int i = l.IndexOf(element);
    // An object that is not laid out gives an empty rectangle, but one that is merely hidden still
    // gives its real one, since IndexOf does not look at visibility.
    return i < 0 ? Rect{} : l.elements()[i].rect;
}

Vector2 UiSystem::ElementCenter(const std::string& name, bool& found) {
    const UiLayout& l = CurrentLayout();
    int i = l.IndexOfName(name);
    found = i >= 0;
    return found ? l.elements()[i].rect.center() : Vector2{};
}

SceneObject UiSystem::FindPressable(const std::string& name) {
    const UiLayout& l = CurrentLayout();
    for (size_t i = l.elements().size(); i-- > 0;) {
        const UiElement& e = l.elements()[i];
        // The widget test is part of the search, so a label that shares the name and lies on top
        // does not block the button below it. Widgets that are not interactable are still
        // returned.
        if (!e.hidden && e.object.name() == name && IsPressable(e.object)) return e.object;
    }
    return {};
}

bool UiSystem::SetValueByName(const std::string& name, const std::string& value) {
    SceneObject o = FindPressable(name);
    if (!o) {
        engine_.log().Warning("set: no pressable element named " + name);
        return false;
    }
    auto sel = o.GetComponent<Selectable>();
    // Scripts are held to the same rule as players: a disabled widget keeps its value and the call
    // reports failure.
    if (!sel->interactable) {
        engine_.log().Warning("set: " + name + " is not interactable");
        return false;
    }
    if (auto s = o.GetComponent<Slider>()) {
        float v = 0;
        // The text is parsed before the widget is touched, so bad input leaves the slider as it
        // was.
        if (!ParseFloatValue(value, v)) {
            engine_.log().Warning("set: " + value + " is not a number for slider " + name);
            return false;
        }
        s->SetValue(v);
        return true;
    }
    if (auto t = o.GetComponent<Toggle>()) {
        bool on = false;
        if (!ParseToggleValue(value, on)) {
            engine_.log().Warning("set: " + value + " is not 0 or 1 for toggle " + name);
            return false;
        }
        t->SetIsOn(on);
        return true;
    }
    if (auto f = o.GetComponent<InputField>()) {
        // Focus, type, press Return.
        router_.Focus(f);
        // The text is set between Focus and EndEdit, so the edit that ends is the one holding the
        // new value.
        f->SetText(value);
        router_.EndEdit();
        return true;
    }
    engine_.log().Warning("set: " + name + " holds no value (a button is clicked, not set)");
    return false;
}

std::vector<Ui::Pressable> UiSystem::Pressables() {
    const UiLayout& l = CurrentLayout();
    std::vector<Pressable> out;
    // The list runs in draw order, so of two widgets with the same name the later entry is the one
    // FindPressable returns.
    for (const UiElement& e : l.elements()) {
        if (e.hidden || !IsPressable(e.object)) continue;
        auto s = e.object.GetComponent<Selectable>();
        out.push_back({e.object.name(), s->interactable, ShownText(e.object), e.rect});
    }
    return out;
}

void UiSystem::Box(const Rect& r, const std::string& text, const GuiStyle& style) {
    // Only records the call; nothing is drawn before EndInterfacePass.
    gui_.push_back({GuiCommand::Kind::Box, r, text, style});
}

void UiSystem::Label(const Rect& r, const std::string& text, const GuiStyle& style) {
    gui_.push_back({GuiCommand::Kind::Label, r, text, style});
}

}  // namespace eng
