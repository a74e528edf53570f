/*
 * Maps value kinds to their save-file tags and back through one table, so its order must match the
 * enum.
 */
#include "game/storage/ValueKind.h"

#include <array>

namespace game {
namespace {

// Indexed by ValueKind; these exact strings are what save files carry.
constexpr std::array<std::string_view, 10> kTags = {
    "",
    "System.Boolean",
    "System.Int16",
    "System.Int32",
    "System.Single",
    "System.String",
    "Corvane.Vector2",
    "Corvane.Vector3",
    "Corvane.Quaternion",
    "System.Collections.Generic.List<string>",
};

}  // namespace

std::string_view ValueKindTag(ValueKind kind) {
    auto index = static_cast<std::size_t>(kind);
    // A value past the table's end yields the empty tag.
    return index < kTags.size() ? kTags[index] : kTags[0];
}

ValueKind ValueKindFromTag(std::string_view tag) {
    if (tag.empty()) return ValueKind::None;
    // Starts at 1 because entry 0 is empty; "System.Int32" matches at 3, giving Int32.
    for (std::size_t i = 1; i < kTags.size(); ++i) {
        if (kTags[i] == tag) return static_cast<ValueKind>(i);
    }
    return ValueKind::None;
}

}  // namespace game
