#include "engine/render/ImGuiContextScope.h"

#include <imgui.h>

namespace eng::gfx {

ImGuiContextScope::ImGuiContextScope() {
    if (ImGui::GetCurrentContext()) return;
    ImGuiContext* ctx = ImGui::CreateContext();
    context_ = ctx;
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // layout is set by code, never persisted to the working directory
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);  // builds the default font atlas
    if (io.DisplaySize.x <= 0 || io.DisplaySize.y <= 0) io.DisplaySize = ImVec2(1280, 720);
}

ImGuiContextScope::~ImGuiContextScope() {
    if (context_) ImGui::DestroyContext(static_cast<ImGuiContext*>(context_));
}

}  // namespace eng::gfx
