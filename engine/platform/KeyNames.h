#pragma once
// Key names as scripts may write them, mapped to the names the game reads (see SdlKeyNames.h).

#include <string>
#include <string_view>

namespace eng {

/// The game's name for a key written in a script: an exact name ("Escape", "LeftCtrl", "F9"), the same
/// in any letter case, or a common alias ("Esc", "Ctrl", "Shift", "Enter", "Del"); a chord joins keys
/// with "+" ("Ctrl+Z" gives "LeftCtrl+Z"). Empty when a part names no key the game reads.
std::string CanonicalKeyName(std::string_view written);

}  // namespace eng
