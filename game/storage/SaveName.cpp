/*
 * Accepts or rejects a save name in one pass, decoding it sequence by sequence and stopping at the
 * first forbidden or malformed one.
 */
#include "game/storage/SaveName.h"

namespace game {
namespace {

// Length of the UTF-8 sequence that starts at `text[i]`, or 0 when it is malformed (overlong forms,
// surrogates and code points above U+10FFFF included).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned int codePoint = 0;
    if (lead < 0x80) return 1;
    // C0 and C1 could only start overlong forms, and 80 to BF are continuation bytes, so none of
    // them is a valid lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, codePoint = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, codePoint = lead & 0x07u;
    } else {
        return 0;
    }
    // Must come before the loop, which reads up to length - 1 bytes further on.
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0u) != 0x80u) return 0;
        // Each continuation byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
        codePoint = (codePoint << 6) | (byte(i + k) & 0x3Fu);
    }
    if (length == 3 && (codePoint < 0x800 || (codePoint >= 0xD800 && codePoint <= 0xDFFF))) return 0;
    if (length == 4 && (codePoint < 0x10000 || codePoint > 0x10FFFF)) return 0;
    return length;
}

}  // namespace

bool SaveName::IsValid(std::string_view name) {
    if (name.empty() || name.size() > kMaxBytes || name == "." || name == "..") return false;
    for (std::size_t i = 0; i < name.size();) {
        auto c = static_cast<unsigned char>(name[i]);
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
        std::size_t length = Utf8SequenceLength(name, i);
        if (length == 0) return false;
        // Steps over the whole sequence, so the character tests above see only lead bytes.
        i += length;
    }
    return true;
}

}  // namespace game
