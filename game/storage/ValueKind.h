#pragma once
// The kinds of value a stored property can hold and the tags that name them in save files.

#include <cstdint>
#include <string_view>

namespace game {

/// Kind of a stored property; None marks a property read back with an unknown or missing tag.
enum class ValueKind : std::uint8_t {
    None,
    Boolean,
    Int16,
    Int32,
    Single,
    String,
    Vector2,
    Vector3,
    Quaternion,
    StringList,
};

/// Tag written as "valuetype" for `kind`; the empty string for None. Static storage, always valid.
std::string_view ValueKindTag(ValueKind kind);

/// Kind whose tag equals `tag` exactly; None for an empty or unknown tag.
ValueKind ValueKindFromTag(std::string_view tag);

}  // namespace game
