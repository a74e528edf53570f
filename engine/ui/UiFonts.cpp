/*
 * Adds two font faces to the current ImGui atlas, each checked and loaded by the same helper. A
 * face that cannot be added only turns the result false, and the rest of the setup goes on.
 */
#include "engine/ui/UiFonts.h"

#include <imgui.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace eng {

namespace {
constexpr float kAtlasPixels = 32;  // drawn scaled; large enough to stay crisp at usual sizes
constexpr const char* kDir = "/usr/share/fonts/truetype/dejavu/";

// Latin with its supplement, general punctuation (dashes, quotes, ellipsis) and arrows.
constexpr ImWchar kRanges[] = {0x0020, 0x00FF, 0x2010, 0x205E, 0x2190, 0x21FF,
                               0x25A0, 0x25FF, 0x2713, 0x2714, 0};

bool AddFace(ImFontAtlas& atlas, const char* file, const char* name) {
    std::string path = std::string(kDir) + file;
    // Checked up front because ImGui's loader by default asserts on a file it cannot open.
    if (!std::filesystem::exists(path)) {
        std::fprintf(stderr, "ui: font %s not found; using the default font\n", path.c_str());
        return false;
    }
    ImFontConfig cfg;
    std::snprintf(cfg.Name, sizeof(cfg.Name), "%s", name);
    cfg.OversampleH = 2;
    // ImGui keeps the pointer to the ranges until the atlas is built, so they must live beyond
    // this call.
    return atlas.AddFontFromFileTTF(path.c_str(), kAtlasPixels, &cfg, kRanges) != nullptr;
}
}  // namespace

bool LoadUiFonts() {
    if (!ImGui::GetCurrentContext()) return false;
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    if (atlas.Fonts.empty()) atlas.AddFontDefault();
    // Two separate calls, so the bold face is still tried when the regular one fails.
    bool regular = AddFace(atlas, "DejaVuSans.ttf", kUiRegularFontName);
    bool bold = AddFace(atlas, "DejaVuSans-Bold.ttf", kUiBoldFontName);
    return regular && bold;
}

}  // namespace eng
