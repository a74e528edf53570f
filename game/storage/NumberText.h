#pragma once
// Locale-independent text forms of the numbers and booleans kept in save files.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/storage/StorageError.h"

namespace game {

/// Formats and parses numbers with "." decimals whatever the process locale is.
class NumberText {
  public:
    /// Appends `value` rounded to 7 significant digits, trailing zeros dropped, exponent form
    /// ("1E-05", "1.234568E+08") below 1E-04 and from 1E+07; -0 is written "0". Never writes a
    /// value that is not a number: NaN is written "0", an infinity as the largest finite float of
    /// its sign ("3.402823E+38" / "-3.402823E+38").
    static void AppendFloat(std::string& out, float value);
    /// The text AppendFloat would append to an empty string.
    static std::string FormatFloat(float value);
    /// Plain decimal digits with a leading "-" when negative.
    static std::string FormatInt(std::int32_t value);
    /// "True" or "False".
    static std::string_view FormatBool(bool value);

    /// Parses a decimal number (surrounding blanks, a leading sign and an exponent allowed) into
    /// `out`; Parse for anything else ("NaN" and "Infinity" included), Overflow beyond the
    /// float range (underflow gives zero). `out` is left unchanged on failure.
    static StorageError ParseFloat(std::string_view text, float& out);
    /// Parses decimal digits (surrounding blanks and a leading sign allowed) into `out`; Parse for
    /// anything else, Overflow outside [min, max]. `out` is left unchanged on failure.
    static StorageError ParseInt(std::string_view text, std::int64_t min, std::int64_t max,
                                 std::int64_t& out);
    /// Parses "True" or "False" in any letter case, surrounding blanks ignored; Parse otherwise.
    static StorageError ParseBool(std::string_view text, bool& out);

    /// `text` without leading and trailing blanks (space, tab, line feed, vertical tab, form feed,
    /// carriage return); a view into `text`.
    static std::string_view Trim(std::string_view text);
};

}  // namespace game
