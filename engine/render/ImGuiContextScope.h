#pragma once
// Ownership of the Dear ImGui context, independent of any window (headless code can lay out and
// hit-test interface widgets with it).

namespace eng::gfx {

/// Makes sure an ImGui context is current, with the default font atlas built. Destroys the context on
/// destruction only if this scope created it.
class ImGuiContextScope {
  public:
    /// Creates a context when none is current; never fails short of running out of memory.
    ImGuiContextScope();
    ~ImGuiContextScope();
    ImGuiContextScope(const ImGuiContextScope&) = delete;
    ImGuiContextScope& operator=(const ImGuiContextScope&) = delete;

    /// True when this scope created (and will destroy) the context.
    bool OwnsContext() const { return context_ != nullptr; }

  private:
    void* context_ = nullptr;  // ImGuiContext*, set only when created here
};

}  // namespace eng::gfx
