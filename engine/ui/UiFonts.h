#pragma once
// Fonts for the interface drawn through Dear ImGui.

namespace eng {

/// Adds the interface's regular and bold faces (DejaVu Sans) to the current ImGui font atlas, after
/// ImGui's default font so that tool windows keep it. Call after creating the ImGui context and before
/// the atlas is built. Missing font files are logged to stderr and the default font is used instead;
/// returns false then (and when there is no context).
bool LoadUiFonts();

/// Atlas names of the two faces, used to find them at draw time.
inline constexpr const char* kUiRegularFontName = "UiRegular";
inline constexpr const char* kUiBoldFontName = "UiBold";

}  // namespace eng
