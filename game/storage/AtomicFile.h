#pragma once
// Replacing a file so that readers see either the old or the new content, never a mix.

#include <filesystem>
#include <string>
#include <string_view>

namespace game {

/// Whole-file replacement through a temporary file next to the target and a rename.
class AtomicFile {
  public:
    /// The temporary file used while `target` is being replaced (same directory, ".tmp" appended).
    static std::filesystem::path TempPathFor(const std::filesystem::path& target);
    /// Writes `content` to the temporary file, flushes it to the disk, renames it over `target` and
    /// flushes the directory. False when any step fails; `target` then keeps its previous content (or
    /// stays absent) and the temporary is removed.
    /// `error` receives a description of the failure.
    static bool Write(const std::filesystem::path& target, std::string_view content, std::string& error);
};

}  // namespace game
