#pragma once
// Which saved-game names are allowed: a name becomes a directory inside the data directory, so it
// must never reach outside it or carry text that file systems and labels handle badly.

#include <cstddef>
#include <string_view>

namespace game {

/// Rules for saved-game names.
class SaveName {
  public:
    /// Longest accepted name in bytes (UTF-8).
    static constexpr std::size_t kMaxBytes = 100;
    /// True for a non-empty name other than "." and "..", without "/" or "\", without control
    /// characters, of valid UTF-8 and at most kMaxBytes long; false for anything else.
    static bool IsValid(std::string_view name);
};

}  // namespace game
