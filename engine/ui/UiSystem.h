#pragma once
// The interface system: lays out canvases every frame, routes the pointer into widgets before the
// game's Update, answers pointer-over-interface queries (the same headless and in a window), records
// the immediate-mode pass and, when a Dear ImGui frame is open, draws everything into it.

#include <string>
#include <vector>

#include "engine/core/ComponentTypeSlots.h"
#include "engine/core/EngineSystem.h"
#include "engine/ui/GuiCommand.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPainter.h"
#include "engine_api/Gui.h"
#include "engine_api/Ui.h"

namespace eng {

class UiSystem final : public EngineSystem, public Ui, public Gui {
  public:
    explicit UiSystem(Engine& engine) : engine_(engine) {}

    // --- frame hooks ---
    void PreUpdate(Engine&) override;
    void BeginInterfacePass(Engine&) override;
    void EndInterfacePass(Engine&) override;
    void SceneUnloading(Engine&) override;

    // --- Ui ---
    bool IsPointerOverUI(Vector2 screenPoint) override;
    std::vector<SceneObject> RaycastAll(Vector2 screenPoint) override;
    Rect ScreenRect(SceneObject element) override;
    SceneObject FindPressable(const std::string& name) override;
    bool SetValueByName(const std::string& name, const std::string& value) override;
    std::vector<Pressable> Pressables() override;

    // --- Gui ---
    void Box(const Rect& r, const std::string& text, const GuiStyle& style = {}) override;
    void Label(const Rect& r, const std::string& text, const GuiStyle& style = {}) override;

    /// Centre of the topmost visible element whose object has this name (for scripted clicks); sets
    /// `found` to false and returns (0,0) when there is none.
    Vector2 ElementCenter(const std::string& name, bool& found);
    /// This frame's immediate-mode calls in order. Valid until the next interface pass.
    const std::vector<GuiCommand>& guiCommands() const { return gui_; }
    /// A layout of the current state of every canvas. Valid until the next call; do not store.
    const UiLayout& CurrentLayout();
    /// The input field being edited, or none.
    Ref<InputField> focusedField() const { return router_.focused(); }
    /// How pictures reach the drawing layer: a texture's handle there (null: drawn as a plain panel).
    void SetTextureHandles(TextureHandles handles) { textureHandles_ = std::move(handles); }

  private:
    const std::vector<SceneObject>& Canvases();
    Engine& engine_;
    /// Laid out at the start of the frame for pointer routing, and again for drawing.
    UiLayout frameLayout_;
    /// Laid out afresh for queries from game code, so callbacks never see the frame layout change.
    UiLayout queryLayout_;
    std::vector<SceneObject> canvases_;
    /// Component slots holding a Canvas.
    ComponentTypeSlots<Canvas> canvasSlots_;
    PointerRouter router_;
    std::vector<GuiCommand> gui_;
    TextureHandles textureHandles_;
};

}  // namespace eng
