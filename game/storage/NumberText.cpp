#include "game/storage/NumberText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace game {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Splits an optional leading sign off `text`; returns true when it was "-".
bool TakeSign(std::string_view& text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        bool negative = text.front() == '-';
        text.remove_prefix(1);
        return negative;
    }
    return false;
}

bool HasNegativeExponent(std::string_view text) {
    auto e = text.find_first_of("eE");
    return e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-';
}

}  // namespace

std::string_view NumberText::Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

void NumberText::AppendFloat(std::string& out, float value) {
    // A value that is not a finite number is never written: the file would not read back. NaN
    // becomes 0 and an infinity the largest finite float of its sign.
    if (std::isnan(value)) value = 0;
    if (std::isinf(value))
        value = value < 0 ? std::numeric_limits<float>::lowest() : std::numeric_limits<float>::max();
    if (value == 0) value = 0;  // negative zero is written as plain 0
    // %.7G semantics: 7 significant digits, trailing zeros dropped, exponent form when the
    // rounded decimal exponent is below -4 or at least 7. std::to_chars never uses the locale.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    for (char* p = buffer; p != result.ptr; ++p) {
        out += *p == 'e' ? 'E' : *p;
    }
}

std::string NumberText::FormatFloat(float value) {
    std::string text;
    AppendFloat(text, value);
    return text;
}

std::string NumberText::FormatInt(std::int32_t value) {
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string_view NumberText::FormatBool(bool value) {
    return value ? "True" : "False";
}

StorageError NumberText::ParseFloat(std::string_view text, float& out) {
    text = Trim(text);
    std::string_view body = text;
    bool negative = TakeSign(body);
    // Only digits or a decimal point may start the number: "NaN", "Infinity", "inf", "nan(...)" and a
    // second sign are not numbers and fail to parse.
    if (body.empty() || !(std::isdigit(static_cast<unsigned char>(body.front())) || body.front() == '.'))
        return StorageError::Parse;
    const char* first = body.data();
    const char* last = first + body.size();
    float value = 0;
    auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ptr != last) return StorageError::Parse;
    if (result.ec == std::errc::result_out_of_range) {
        if (!HasNegativeExponent(body)) return StorageError::Overflow;
        value = 0;  // too small for a float: nearest float is zero
    } else if (result.ec != std::errc()) {
        return StorageError::Parse;
    }
    out = negative ? -value : value;
    return StorageError::None;
}

StorageError NumberText::ParseInt(std::string_view text, std::int64_t min, std::int64_t max,
                                  std::int64_t& out) {
    text = Trim(text);
    std::string_view body = text;
    bool negative = TakeSign(body);
    if (body.empty() || !std::isdigit(static_cast<unsigned char>(body.front()))) return StorageError::Parse;
    const char* first = body.data();
    const char* last = first + body.size();
    std::uint64_t magnitude = 0;
    auto result = std::from_chars(first, last, magnitude);
    if (result.ptr != last) return StorageError::Parse;
    if (result.ec == std::errc::result_out_of_range) return StorageError::Overflow;
    if (result.ec != std::errc()) return StorageError::Parse;
    // Compare magnitudes without overflowing: min may be -2^63.
    std::int64_t value = 0;
    if (negative) {
        std::uint64_t limit = min < 0 ? static_cast<std::uint64_t>(-(min + 1)) + 1 : 0;
        if (magnitude > limit) return StorageError::Overflow;
        value = magnitude == 0 ? 0 : -static_cast<std::int64_t>(magnitude - 1) - 1;
    } else {
        if (max < 0 || magnitude > static_cast<std::uint64_t>(max)) return StorageError::Overflow;
        value = static_cast<std::int64_t>(magnitude);
    }
    if (value < min || value > max) return StorageError::Overflow;
    out = value;
    return StorageError::None;
}

StorageError NumberText::ParseBool(std::string_view text, bool& out) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true")) {
        out = true;
        return StorageError::None;
    }
    if (EqualsIgnoreCase(text, "false")) {
        out = false;
        return StorageError::None;
    }
    return StorageError::Parse;
}

}  // namespace game
