#pragma once
// Outcome of a container operation or of reading one value's text.

#include <cstdint>

namespace game {

/// Why an add or a typed get of a StorageContainer failed; None when it did not.
enum class StorageError : std::uint8_t {
    None,          ///< no failure
    DuplicateKey,  ///< an add used a name that the container already holds
    Parse,         ///< a stored text is not a value of the kind asked for
    Overflow,      ///< a stored number does not fit the kind asked for
};

}  // namespace game
